// A layer whose folder holds no code yet.
