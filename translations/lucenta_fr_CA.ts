<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation>Test rétrospectif</translation>
    </message>
</context>
<context>
    <name>CandidateFilters</name>
    <message>
        <source>maximum / minimum of matches with other tips</source>
        <translation>maximum / minimum de numéros communs avec les autres grilles</translation>
    </message>
    <message>
        <source>Tip enforcing one pairing per</source>
        <translation>Grille avec au moins une paire</translation>
    </message>
    <message>
        <source>no threesomes, foursomes ... pairs</source>
        <translation>pas de suites de trois, quatre ... numéros</translation>
    </message>
    <message>
        <source>cross sum in the tip</source>
        <translation>somme de la grille</translation>
    </message>
    <message>
        <source>maximum and minimum number of the last drawing</source>
        <translation>maximum et minimum de numéros du dernier tirage</translation>
    </message>
    <message>
        <source>maximum and minimum number of penultimate drawing</source>
        <translation>maximum et minimum de numéros de l&apos;avant-dernier tirage</translation>
    </message>
    <message>
        <source>maximum and minimum number one before the draw</source>
        <translation>maximum et minimum de numéros du tirage précédent</translation>
    </message>
    <message>
        <source>Tip must still comply with any ... from the database</source>
        <translation>La grille ne doit pas avoir ... bons numéros dans la base</translation>
    </message>
    <message>
        <source>Tip may not correspond to ... in the last ... draws</source>
        <translation>La grille ne doit pas avoir ... bons numéros dans les ... derniers tirages</translation>
    </message>
    <message>
        <source>at least ... even numbers in any tip</source>
        <translation>au moins ... numéros pairs par grille</translation>
    </message>
    <message>
        <source>at least ... odd numbers in any tip</source>
        <translation>au moins ... numéros impairs par grille</translation>
    </message>
    <message>
        <source>at least ... prime numbers in any tip</source>
        <translation>au moins ... nombres premiers par grille</translation>
    </message>
</context>
<context>
    <name>ChanceGuide</name>
    <message>
        <source>by chance %1, 95 % of numbers within %2 to %3
chi-square %4 (%5 df), p = %6</source>
        <translation>au hasard %1, 95 % des numéros entre %2 et %3
khi carré %4 (%5 dl), p = %6</translation>
    </message>
    <message>
        <source>absent %1 %2 or more: by chance %3 of 70 numbers, here %4</source>
        <translation>absent %1 %2 ou plus : au hasard %3 numéros sur 70, ici %4</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>tirage</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>tirages</translation>
    </message>
</context>
<context>
    <name>DrawCaption</name>
    <message>
        <source> (Midday) </source>
        <translation> (midi) </translation>
    </message>
    <message>
        <source>cross sum: </source>
        <translation>somme : </translation>
    </message>
</context>
<context>
    <name>DrawFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Read error in file &quot;%1&quot;. %2</source>
        <translation>Erreur de lecture du fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>The file is too large for a draw file.</source>
        <translation>Le fichier est trop grand pour un fichier de tirages.</translation>
    </message>
    <message>
        <source>The draw file &quot;%1&quot; holds a damaged record: %2. &quot;Check file&quot; (check-file) lists every problem of the file; the draw file is unchanged.</source>
        <translation>Le fichier des tirages « %1 » contient un enregistrement abîmé : %2. « Vérifier » (check-file) énumère tous les problèmes du fichier; le fichier des tirages est inchangé.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>Lines added: %1</source>
        <translation>Lignes ajoutées : %1</translation>
    </message>
    <message>
        <source>Skipped as already stored: %1</source>
        <translation>Sautées car déjà enregistrées : %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Rejetées : %1</translation>
    </message>
    <message>
        <source>skipped, </source>
        <translation>sautée, </translation>
    </message>
    <message>
        <source>skipped, already stored</source>
        <translation>sautée, déjà enregistrée</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>lines %1-%2: %3</source>
        <translation>lignes %1-%2 : %3</translation>
    </message>
    <message>
        <source> Midday</source>
        <translation> midi</translation>
    </message>
    <message>
        <source> evening</source>
        <translation> soir</translation>
    </message>
    <message>
        <source>the stored draw of %1 has other numbers: stored %2, this line %3</source>
        <translation>le tirage enregistré du %1 a d&apos;autres numéros : enregistré %2, cette ligne %3</translation>
    </message>
    <message>
        <source>line %1 gives the draw of %2 with other numbers</source>
        <translation>la ligne %1 donne le tirage du %2 avec d&apos;autres numéros</translation>
    </message>
    <message>
        <source>Lines that would be added: %1</source>
        <translation>Lignes qui seraient ajoutées : %1</translation>
    </message>
</context>
<context>
    <name>DrawIntegrity</name>
    <message>
        <source>Draws: 0</source>
        <translation>Tirages : 0</translation>
    </message>
    <message>
        <source>Draws: %1, %2 to %3</source>
        <translation>Tirages : %1, du %2 au %3</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problèmes : %1</translation>
    </message>
    <message>
        <source> Midday</source>
        <translation> midi</translation>
    </message>
    <message>
        <source> evening</source>
        <translation> soir</translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation>enregistrement %1 (%2)</translation>
    </message>
    <message>
        <source>time of day: %1 carries a time of day</source>
        <translation>heure : %1 porte une heure du jour</translation>
    </message>
    <message>
        <source>Midday flag: %1 has the flag %2</source>
        <translation>indicateur du midi : %1 a la valeur %2</translation>
    </message>
    <message>
        <source>Midday flag: %1 is marked Midday; Keno Atlantic has none</source>
        <translation>indicateur du midi : %1 est marqué midi; le Keno Atlantique n&apos;en a pas</translation>
    </message>
    <message>
        <source>number: %1 holds %2, outside 1..70</source>
        <translation>numéro : %1 contient %2, hors de 1..70</translation>
    </message>
    <message>
        <source>number: %1 holds %2 twice</source>
        <translation>numéro : %1 contient %2 deux fois</translation>
    </message>
    <message>
        <source>order: %1 follows %2</source>
        <translation>ordre : %1 suit %2</translation>
    </message>
    <message>
        <source>repeated: %1 repeats the draw of record %2</source>
        <translation>doublon : %1 répète le tirage de l&apos;enregistrement %2</translation>
    </message>
    <message>
        <source>missing: %1 has no draw</source>
        <translation>manquant : le %1 n&apos;a pas de tirage</translation>
    </message>
    <message>
        <source>missing: %1 has no Midday draw</source>
        <translation>manquant : le %1 n&apos;a pas de tirage du midi</translation>
    </message>
    <message>
        <source>missing: %1 has no evening draw</source>
        <translation>manquant : le %1 n&apos;a pas de tirage du soir</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>fewer than 40 bytes</source>
        <translation>moins de 40 octets</translation>
    </message>
    <message>
        <source>partial record: the file ends in an incomplete record of %1</source>
        <translation>enregistrement partiel : le fichier finit par un enregistrement incomplet de %1</translation>
    </message>
    <message>
        <source>Draws: %1, none with a sound date</source>
        <translation>Tirages : %1, aucun avec une date valable</translation>
    </message>
    <message>
        <source>holds no calendar day (day number %1)</source>
        <translation>ne contient aucun jour du calendrier (numéro de jour %1)</translation>
    </message>
    <message>
        <source>lies before the first draw date %1</source>
        <translation>précède la date du premier tirage, %1</translation>
    </message>
    <message>
        <source>lies after today, %1</source>
        <translation>est postérieur à aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>holds %1, outside 1..70</source>
        <translation>contient %1, hors de 1..70</translation>
    </message>
    <message>
        <source>date: %1 %2</source>
        <translation>date : %1 %2</translation>
    </message>
</context>
<context>
    <name>DrawTable</name>
    <message>
        <source>%1 numbers; a draw has 20</source>
        <translation>%1 numéros; un tirage en a 20</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n&apos;est pas un numéro</translation>
    </message>
    <message>
        <source>number %1 lies outside 1..70</source>
        <translation>le numéro %1 est hors de 1..70</translation>
    </message>
    <message>
        <source>number %1 is repeated</source>
        <translation>le numéro %1 est répété</translation>
    </message>
    <message>
        <source>not a draw: &quot;%1&quot;</source>
        <translation>pas un tirage : « %1 »</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>pas de date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>« %1 » n&apos;est pas une date</translation>
    </message>
    <message>
        <source>the Midday column holds &quot;%1&quot;, not 1 or 0</source>
        <translation>la colonne midi contient « %1 », pas 1 ou 0</translation>
    </message>
    <message>
        <source>the draw &quot;%1&quot; is neither Midday nor Evening</source>
        <translation>le tirage « %1 » n&apos;est ni du midi ni du soir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (dd.mm.yyyy)</source>
        <translation>« %1 » n&apos;est pas une date (jj.mm.aaaa)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a two-digit year; write the year with four digits</source>
        <translation>« %1 » a une année à deux chiffres; écrivez l&apos;année avec quatre chiffres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (%2)</source>
        <translation>« %1 » n&apos;est pas une date (%2)</translation>
    </message>
    <message>
        <source>%1 lies before the first draw date %2</source>
        <translation>%1 précède la date du premier tirage, %2</translation>
    </message>
    <message>
        <source>Keno Atlantic has no Midday draw</source>
        <translation>le Keno Atlantique n&apos;a pas de tirage du midi</translation>
    </message>
    <message>
        <source>%1 already has a Midday and an evening draw</source>
        <translation>le %1 a déjà un tirage du midi et un tirage du soir</translation>
    </message>
    <message>
        <source>%1 lies after today, %2</source>
        <translation>%1 est postérieur à aujourd&apos;hui, %2</translation>
    </message>
    <message>
        <source>1 number; a draw has 20</source>
        <translation>1 numéro; un tirage en a 20</translation>
    </message>
    <message>
        <source>date not understood: &quot;%1&quot;</source>
        <translation>date non comprise : « %1 »</translation>
    </message>
    <message>
        <source>cells past the heading&apos;s columns: &quot;%1&quot;; no heading says what they are</source>
        <translation>cellules au-delà des colonnes de l&apos;en-tête : « %1 »; aucun en-tête ne dit ce qu&apos;elles sont</translation>
    </message>
    <message>
        <source>more than 20 numbers: no heading says what the cells after the twentieth are (&quot;%1&quot;)</source>
        <translation>plus de 20 numéros : aucun en-tête ne dit ce que sont les cellules après la vingtième (« %1 »)</translation>
    </message>
    <message>
        <source>Line %1 holds a date and the lines under it one number each; a draw must stand on one line, its date and its 20 numbers. Nothing was imported.</source>
        <translation>La ligne %1 porte une date et les lignes sous elle un numéro chacune; un tirage doit tenir sur une ligne, sa date et ses 20 numéros. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The text starts like JSON but is no valid JSON (%1 at character %2); nothing was imported.</source>
        <translation>Le texte commence comme du JSON mais n&apos;est pas du JSON valide (%1 au caractère %2); rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The JSON holds no list of draws: a list of objects, each with a date (or date and time) and its numbers, was expected; nothing was imported.</source>
        <translation>Le JSON ne contient aucune liste de tirages : une liste d&apos;objets, chacun avec une date (ou une date et une heure) et ses numéros, était attendue; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The web page holds no table; nothing was imported.</source>
        <translation>La page Web ne contient aucun tableau; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>the line does not say which draw of %1 it is, Midday or evening, and the table holds both</source>
        <translation>la ligne ne dit pas quel tirage du %1 elle donne, midi ou soir, et le tableau contient les deux</translation>
    </message>
    <message>
        <source>the lines of %1 do not say which draw each is, and the order of the table does not tell</source>
        <translation>les lignes du %1 ne disent pas quel tirage chacune donne, et l&apos;ordre du tableau ne le dit pas</translation>
    </message>
</context>
<context>
    <name>DrawUpdate</name>
    <message>
        <source>Not guarantee the accuracy of the figures!</source>
        <translation>L&apos;exactitude des chiffres n&apos;est pas garantie!</translation>
    </message>
    <message>
        <source>The update was stopped at %1.</source>
        <translation>La mise à jour a été arrêtée au %1.</translation>
    </message>
    <message>
        <source>Midday page</source>
        <translation>page du midi</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>The %1 of %2 could not be fetched from %3: %4</source>
        <translation>La %1 de %2 n&apos;a pas pu être obtenue de %3 : %4</translation>
    </message>
    <message>
        <source> (Midday)</source>
        <translation> (midi)</translation>
    </message>
    <message>
        <source>The page lists %1 twice with different numbers; neither is stored.</source>
        <translation>La page donne %1 deux fois avec des numéros différents; aucun n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>The page lists more than 20 numbers for %1; it is not stored.</source>
        <translation>La page donne plus de 20 numéros pour %1; il n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>the page did not arrive in full (it ends before its closing &lt;/html&gt; or &lt;/table&gt;).</source>
        <translation>la page n&apos;est pas arrivée en entier (elle finit avant sa balise de fin &lt;/html&gt; ou &lt;/table&gt;).</translation>
    </message>
    <message>
        <source>The page lists fewer than 20 numbers for %1; it is not stored.</source>
        <translation>La page donne moins de 20 numéros pour %1; il n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The page lists %1 with a value that is no number; it is not stored.</source>
        <translation>La page donne %1 avec une valeur qui n&apos;est pas un numéro; il n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The numbers of %1 are outside 1..70 or repeated; the draw is not stored.</source>
        <translation>Les numéros du %1 sont hors de 1..70 ou répétés; le tirage n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>No draw was found for %1.</source>
        <translation>Aucun tirage trouvé pour le %1.</translation>
    </message>
    <message>
        <source>No draw was found for %1 days: %2.</source>
        <translation>Aucun tirage trouvé pour %1 jours : %2.</translation>
    </message>
    <message>
        <source>No Midday draw was found for %1.</source>
        <translation>Aucun tirage du midi trouvé pour le %1.</translation>
    </message>
    <message>
        <source>No Midday draw was found for %1 days: %2.</source>
        <translation>Aucun tirage du midi trouvé pour %1 jours : %2.</translation>
    </message>
    <message>
        <source>The next update tries these days once more.</source>
        <translation>La prochaine mise à jour réessaiera ces jours une fois.</translation>
    </message>
    <message>
        <source>The next update tries %1 once more.</source>
        <translation>La prochaine mise à jour réessaiera le %1 une fois.</translation>
    </message>
    <message>
        <source>No draw was found again for %1; it is not tried again.</source>
        <translation>Toujours aucun tirage pour %1; la mise à jour ne réessaie plus.</translation>
    </message>
    <message>
        <source>The Midday page of %1 lists no draws.</source>
        <translation>La page du midi de %1 ne donne aucun tirage.</translation>
    </message>
    <message>
        <source>The page of %1 lists no draws.</source>
        <translation>La page de %1 ne donne aucun tirage.</translation>
    </message>
    <message>
        <source>The Midday pages of %1 .. %2 list no draws.</source>
        <translation>Les pages du midi de %1 .. %2 ne donnent aucun tirage.</translation>
    </message>
    <message>
        <source>The pages of %1 .. %2 list no draws.</source>
        <translation>Les pages de %1 .. %2 ne donnent aucun tirage.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>the newest, record %1 (%2), %3</source>
        <translation>le plus récent, l&apos;enregistrement %1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source> x %1er </source>
        <translation> x %1 bons </translation>
    </message>
    <message>
        <source> x  %1er </source>
        <translation> x  %1 bons </translation>
    </message>
    <message>
        <source>%1 x  not priced (hits outside 0..10)</source>
        <translation>%1 x  sans lot (bons numéros hors de 0..10)</translation>
    </message>
    <message>
        <source>you have 
</source>
        <translation>vous avez 
</translation>
    </message>
    <message>
        <source>
without guarantee</source>
        <translation>
sans garantie</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>an amount of dollars</comment>
        <translation>%L1 $</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>Impossible de verrouiller le fichier « %1 » : le dossier « %2 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot lock file &quot;%1&quot;: its lock file &quot;%2&quot; is %3, not a file this program made. Remove it, then try again.</source>
        <translation>Impossible de verrouiller le fichier « %1 » : son fichier de verrou « %2 » est %3, et non un fichier créé par ce programme. Supprimez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by another process; try again when it has finished. Its lock file is &quot;%2&quot;.</source>
        <translation>Le fichier « %1 » est utilisé par un autre processus; réessayez quand il aura fini. Son fichier de verrou est « %2 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by %2 (process %3) on the computer &quot;%4&quot;. If no program runs there any more, remove the lock file &quot;%5&quot;, then try again.</source>
        <translation>Le fichier « %1 » est utilisé par %2 (processus %3) sur l&apos;ordinateur « %4 ». Si plus aucun programme n&apos;y tourne, supprimez le fichier de verrou « %5 », puis réessayez.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by %2 (process %3) on this computer; try again when it has finished. Its lock file is &quot;%4&quot;.</source>
        <translation>Le fichier « %1 » est utilisé par %2 (processus %3) sur cet ordinateur; réessayez quand il aura fini. Son fichier de verrou est « %4 ».</translation>
    </message>
    <message>
        <source>Cannot lock file &quot;%1&quot;: no permission to create &quot;%2&quot;.</source>
        <translation>Impossible de verrouiller le fichier « %1 » : aucune permission pour créer « %2 ».</translation>
    </message>
    <message>
        <source>Cannot lock file &quot;%1&quot;. The disk is full.</source>
        <translation>Impossible de verrouiller le fichier « %1 ». Le disque est plein.</translation>
    </message>
    <message>
        <source>Cannot lock file &quot;%1&quot;: the lock file &quot;%2&quot; could not be made.</source>
        <translation>Impossible de verrouiller le fichier « %1 » : le fichier de verrou « %2 » n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>HistorySearch</name>
    <message>
        <source>Draws by the best hits of the tips</source>
        <translation>Tirages selon le meilleur résultat des grilles</translation>
    </message>
    <message>
        <source>Number distribution of the tips</source>
        <translation>Répartition des numéros des grilles</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Quandor software on the web</source>
        <translation>Quandor software sur le Web</translation>
    </message>
    <message>
        <source>Lucenta Canada on the web</source>
        <translation>Lucenta Canada sur le Web</translation>
    </message>
    <message>
        <source>Update the draws</source>
        <translation>Mettre à jour les tirages</translation>
    </message>
    <message>
        <source>Previous draw</source>
        <translation>Tirage précédent</translation>
    </message>
    <message>
        <source>Next draw</source>
        <translation>Tirage suivant</translation>
    </message>
    <message>
        <source>The draw on screen</source>
        <translation>Le tirage à l&apos;écran</translation>
    </message>
    <message>
        <source>Hits of each tip</source>
        <translation>Bons numéros de chaque grille</translation>
    </message>
    <message>
        <source>Tip series</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Evaluate the winnings</source>
        <translation>Évaluer les gains</translation>
    </message>
    <message>
        <source>Edit the selected tip</source>
        <translation>Modifier la grille choisie</translation>
    </message>
    <message>
        <source>Delete all tips</source>
        <translation>Effacer toutes les grilles</translation>
    </message>
    <message>
        <source>Save the tips</source>
        <translation>Enregistrer les grilles</translation>
    </message>
    <message>
        <source>Load tips</source>
        <translation>Charger des grilles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Number distribution</source>
        <translation>Répartition des numéros</translation>
    </message>
    <message>
        <source>Evaluation start</source>
        <translation>Début de l&apos;évaluation</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Stop the update</source>
        <translation>Arrêter la mise à jour</translation>
    </message>
    <message>
        <source>Draw date</source>
        <translation>Date du tirage</translation>
    </message>
    <message>
        <source>Show the draw of the date</source>
        <translation>Afficher le tirage de la date</translation>
    </message>
    <message>
        <source>Updates and the latest version</source>
        <translation>Mises à jour et dernière version</translation>
    </message>
    <message>
        <source>Draws and rates of Ontario Daily Keno</source>
        <translation>Tirages et lots du Keno quotidien</translation>
    </message>
    <message>
        <source>Draws and rates of Keno Atlantic</source>
        <translation>Tirages et lots du Keno Atlantique</translation>
    </message>
    <message>
        <source>Quandor software</source>
        <translation>Quandor software</translation>
    </message>
    <message>
        <source>Another program by Quandor software</source>
        <translation>Un autre programme de Quandor software</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
</context>
<context>
    <name>Lottery</name>
    <message>
        <source>Keno Atlantic</source>
        <translation>Keno Atlantique</translation>
    </message>
    <message>
        <source>Ontario Daily Keno</source>
        <translation>Keno quotidien</translation>
    </message>
</context>
<context>
    <name>NumberSelection</name>
    <message>
        <source>What numbers to calculate</source>
        <translation>Quels numéros utiliser</translation>
    </message>
    <message>
        <source>Select numbers for calculation</source>
        <translation>Choisissez les numéros du calcul</translation>
    </message>
    <message>
        <source>numbers and confirm with OK</source>
        <translation>numéros, puis confirmez avec OK</translation>
    </message>
    <message>
        <source>Select figures for calculation</source>
        <translation>Choisissez les chiffres du calcul</translation>
    </message>
    <message>
        <source>%1 Stopp</source>
        <translation>%1 Arrêt</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Hasard</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>1 in </source>
        <translation>1 sur </translation>
    </message>
    <message>
        <source>On average a $1 ticket of %1 numbers returns %2 ¢</source>
        <translation>En moyenne, un billet de 1 $ à %1 numéros rapporte %2 ¢</translation>
    </message>
    <message>
        <source>en_CA</source>
        <comment>locale of the separators in shown numbers</comment>
        <translation>fr_CA</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>Stored: %1 of %2</source>
        <translation>Enregistré : %1 du %2</translation>
    </message>
    <message>
        <source>Max Win:  %1x</source>
        <translation>Gain max. :  %1x</translation>
    </message>
    <message>
        <source>Error - lucky number</source>
        <translation>Erreur - nombre chanceux</translation>
    </message>
    <message>
        <source>Error when adding the random number</source>
        <translation>Erreur à l&apos;entrée du nombre chanceux</translation>
    </message>
    <message>
        <source>Your lucky number (1-99999999)?</source>
        <translation>Votre nombre chanceux (1-99999999)?</translation>
    </message>
    <message>
        <source>your lucky number (1-99999999)?</source>
        <translation>votre nombre chanceux (1-99999999)?</translation>
    </message>
    <message>
        <source>Enter your lucky number for the random number generator!</source>
        <translation>Entrez votre nombre chanceux pour le générateur aléatoire!</translation>
    </message>
    <message>
        <source>lucky number </source>
        <translation>nombre chanceux </translation>
    </message>
    <message>
        <source>have lucky number </source>
        <translation>nombre chanceux </translation>
    </message>
    <message>
        <source> set</source>
        <translation> choisi</translation>
    </message>
    <message>
        <source>First read the data of draws</source>
        <translation>Lisez d&apos;abord les données des tirages</translation>
    </message>
    <message>
        <source>Stop at conformity of x numbers</source>
        <translation>Arrêter à x numéros communs</translation>
    </message>
    <message>
        <source>x numbers</source>
        <translation>x numéros</translation>
    </message>
    <message>
        <source>A hit on: </source>
        <translation>Résultat le : </translation>
    </message>
    <message>
        <source>Cross-sum: </source>
        <translation>Somme : </translation>
    </message>
    <message>
        <source>you lucky number (1-99999999)?</source>
        <translation>votre nombre chanceux (1-99999999)?</translation>
    </message>
    <message>
        <source>Enter your lucky number for the random one!</source>
        <translation>Entrez votre nombre chanceux pour le hasard!</translation>
    </message>
    <message>
        <source>set lucky number </source>
        <translation>nombre chanceux choisi </translation>
    </message>
    <message>
        <source>A draw has exactly 20 numbers; %1 are chosen. The draw file is unchanged.</source>
        <translation>Un tirage a exactement 20 numéros; %1 sont choisis. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>The numbers of a draw lie from 1 to 70. The draw file is unchanged.</source>
        <translation>Les numéros d&apos;un tirage vont de 1 à 70. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>the Midday draw</source>
        <translation>le tirage du midi</translation>
    </message>
    <message>
        <source>the evening draw</source>
        <translation>le tirage du soir</translation>
    </message>
    <message>
        <source>the Midday and the evening draw</source>
        <translation>le tirage du midi et le tirage du soir</translation>
    </message>
    <message>
        <source>the %1 evening draws</source>
        <translation>les %1 tirages du soir</translation>
    </message>
    <message>
        <source>the %1 Midday draws</source>
        <translation>les %1 tirages du midi</translation>
    </message>
    <message>
        <source>the draw</source>
        <translation>le tirage</translation>
    </message>
    <message>
        <source>the %1 draws</source>
        <translation>les %1 tirages</translation>
    </message>
    <message>
        <source>Replace %1 of %2 with this draw?</source>
        <translation>Remplacer %1 du %2 par ce tirage?</translation>
    </message>
    <message>
        <source>Keno Atlantic has no Midday draw. The draw file is unchanged.</source>
        <translation>Le Keno Atlantique n&apos;a pas de tirage du midi. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>Delete %1 of %2?</source>
        <translation>Supprimer %1 du %2?</translation>
    </message>
    <message>
        <source>Cannot import %1: it is too large for a list of draws.</source>
        <translation>Impossible d&apos;importer %1 : trop grand pour une liste de tirages.</translation>
    </message>
    <message>
        <source>The import was stopped; the draw file is unchanged.</source>
        <translation>L&apos;importation a été arrêtée; le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>Summer cross</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>missing draw file </source>
        <translation>fichier des tirages manquant </translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Not while a calculation is running.</source>
        <translation>Pas pendant qu&apos;un calcul est en cours.</translation>
    </message>
    <message>
        <source>The date %1 lies before the earliest allowed date %2.</source>
        <translation>La date %1 précède la première date permise, %2.</translation>
    </message>
    <message>
        <source>First select a tip from</source>
        <translation>Choisissez d&apos;abord une grille</translation>
    </message>
    <message>
        <source>Only the tip backtests can be compared with random tips.</source>
        <translation>Seuls les tests rétrospectifs de grilles se comparent à des grilles au hasard.</translation>
    </message>
    <message>
        <source>The number of random tip sets must lie in 1..%1.</source>
        <translation>Le nombre de séries de grilles au hasard doit être de 1 à %1.</translation>
    </message>
    <message>
        <source>The results site &quot;%1&quot; is no web address (http:// or https:// and a host).</source>
        <translation>Le site des résultats « %1 » n&apos;est pas une adresse Web (http:// ou https:// et un hôte).</translation>
    </message>
    <message>
        <source>The date of a draw must be a calendar day. The draw file is unchanged.</source>
        <translation>La date d&apos;un tirage doit être un jour du calendrier. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>The date lies before the first draw date of %1, %2. The draw file is unchanged.</source>
        <translation>La date précède celle du premier tirage de %1, le %2. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>The date lies after today, %1: no draw of it is known yet. The draw file is unchanged.</source>
        <translation>La date est postérieure à aujourd&apos;hui, %1 : aucun tirage de ce jour n&apos;est encore connu. Le fichier des tirages est inchangé.</translation>
    </message>
    <message>
        <source>The draw file &quot;%1&quot; holds no draws. Read the draws first: update the database or import them.</source>
        <translation>Le fichier des tirages « %1 » ne contient aucun tirage. Lisez d&apos;abord les tirages : mettez la base à jour ou importez-les.</translation>
    </message>
    <message>
        <source>The draw file &quot;%1&quot; holds no valid draw. &quot;Check file&quot; lists its problems.</source>
        <translation>Le fichier des tirages « %1 » ne contient aucun tirage valable. « Vérifier » énumère ses problèmes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no tip file: line %2 holds no tip (&quot;%3&quot;). The tips are unchanged.</source>
        <translation>« %1 » n&apos;est pas un fichier de grilles : la ligne %2 ne contient aucune grille (« %3 »). Les grilles sont inchangées.</translation>
    </message>
    <message>
        <source>Another window or program changed the tip list &quot;%1&quot; since this window read it. Which tips shall it keep?</source>
        <translation>Une autre fenêtre ou un autre programme a modifié la liste de grilles « %1 » depuis que cette fenêtre l&apos;a lue. Quelles grilles faut-il garder?</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Garder les autres</translation>
    </message>
    <message>
        <source>Save mine as &quot;%1&quot;</source>
        <translation>Enregistrer les miennes sous « %1 »</translation>
    </message>
    <message>
        <source>Your tips were saved to &quot;%1&quot;; &quot;%2&quot; keeps the other tips.</source>
        <translation>Vos grilles ont été enregistrées dans « %1 »; « %2 » garde les autres grilles.</translation>
    </message>
    <message>
        <source>The draws of %1 changed in the draw file while you were asked; nothing was deleted. It now holds %2 of that date.</source>
        <translation>Les tirages du %1 ont changé dans le fichier de tirages pendant la question; rien n&apos;a été supprimé. Il contient maintenant %2 de cette date.</translation>
    </message>
    <message>
        <source>no draw</source>
        <translation>aucun tirage</translation>
    </message>
</context>
<context>
    <name>OptionLine</name>
    <message>
        <source>Extra-Option:</source>
        <translation>Option supplémentaire :</translation>
    </message>
    <message>
        <source>Zahlen nur von einem Wochentag verwenden</source>
        <translation>N&apos;utiliser que les numéros d&apos;un jour de semaine</translation>
    </message>
    <message>
        <source> cross sum :                   -                    in the tip allow</source>
        <translation> somme :                   -                    permise par grille</translation>
    </message>
    <message>
        <source>Max calculation runs</source>
        <translation>Essais de calcul max.</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>mille</translation>
    </message>
</context>
<context>
    <name>OptionPageBuilder</name>
    <message>
        <source>alle Tage verwenden</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Sonnabend</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Nein alle Tage verwenden</source>
        <translation>Non, tous les jours</translation>
    </message>
    <message>
        <source>The first X percent are given a higher probability</source>
        <translation>Les X premiers pour cent reçoivent une probabilité plus élevée</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>The page is larger than %1 bytes.</source>
        <translation>La page dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The page did not arrive within %1 seconds.</source>
        <translation>La page n&apos;est pas arrivée en %1 secondes.</translation>
    </message>
    <message>
        <source>More than %1 redirects.</source>
        <translation>Plus de %1 redirections.</translation>
    </message>
    <message>
        <source>Redirected from a secure to an insecure address (%1).</source>
        <translation>Redirigé d&apos;une adresse sécurisée vers une adresse non sécurisée (%1).</translation>
    </message>
    <message>
        <source>Redirected to an address that is no web page (%1).</source>
        <translation>Redirigé vers une adresse qui n&apos;est pas une page Web (%1).</translation>
    </message>
    <message>
        <source>The site answered &quot;%1&quot; without the address to go to.</source>
        <translation>Le site a répondu « %1 » sans l&apos;adresse où aller.</translation>
    </message>
    <message>
        <source>Decompression failed: %1</source>
        <translation>Échec de la décompression : %1</translation>
    </message>
    <message>
        <source>the compressed page is damaged, or would unpack to far more than a results page (more than %1 bytes).</source>
        <translation>la page compressée est abîmée, ou se décompresserait en bien plus qu&apos;une page de résultats (plus de %1 octets).</translation>
    </message>
    <message>
        <source>No answer within %1 seconds.</source>
        <translation>Aucune réponse en %1 secondes.</translation>
    </message>
</context>
<context>
    <name>PageSource</name>
    <message>
        <source>The network module is missing; looked for %1.</source>
        <translation>Le module réseau est introuvable; cherché : %1.</translation>
    </message>
</context>
<context>
    <name>PoolBuilder</name>
    <message>
        <source>Min: </source>
        <translation>Min : </translation>
    </message>
    <message>
        <source> Max: </source>
        <translation> Max : </translation>
    </message>
    <message>
        <source>  Max: </source>
        <translation>  Max : </translation>
    </message>
    <message>
        <source>The date %1 lies before the earliest allowed date %2.</source>
        <translation>La date %1 précède la première date permise, %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>Calculation of the number distribution</source>
        <translation>Calcul de la répartition des numéros</translation>
    </message>
    <message>
        <source>Calculation of the outstanding numbers</source>
        <translation>Calcul des numéros en retard</translation>
    </message>
    <message>
        <source>Calculation of the adjacent numbers of last draw</source>
        <translation>Calcul des numéros voisins du dernier tirage</translation>
    </message>
    <message>
        <source>The pool is full: %1 numbers, %2 further additions ignored</source>
        <translation>Le réservoir est plein : %1 numéros, %2 ajouts de plus ignorés</translation>
    </message>
</context>
<context>
    <name>RandomVerdict</name>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1 percentile</source>
        <translation>%1 centile</translation>
    </message>
    <message>
        <source>Better than random tips: %1</source>
        <translation>Meilleur que des grilles au hasard : %1</translation>
    </message>
    <message>
        <source>Worse than random tips: %1</source>
        <translation>Moins bon que des grilles au hasard : %1</translation>
    </message>
    <message>
        <source>No better than random tips: %1</source>
        <translation>Pas meilleur que des grilles au hasard : %1</translation>
    </message>
    <message>
        <source>No tip was tested</source>
        <translation>Aucune grille n&apos;a été testée</translation>
    </message>
</context>
<context>
    <name>ResultsSite</name>
    <message>
        <source>&apos;%1&apos; is not a valid proxy port (Porxy-Port must be a whole number from 1 to 65535).</source>
        <translation>« %1 » n&apos;est pas un port de mandataire valide (le port du mandataire doit être un nombre entier de 1 à 65535).</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The data did not reach the disk.</source>
        <translation>Les données n&apos;ont pas atteint le disque.</translation>
    </message>
    <message>
        <source>Another program holds the file open (a spreadsheet, an antivirus program?), and Windows does not replace an open file. The file is unchanged; close the other program and try again.</source>
        <translation>Un autre programme garde le fichier ouvert (un tableur, un antivirus?), et Windows ne remplace pas un fichier ouvert. Le fichier est inchangé; fermez l&apos;autre programme et réessayez.</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>&quot;%1&quot; is stored as %2, not as %3</source>
        <translation>« %1 » est enregistré comme %2, pas comme %3</translation>
    </message>
    <message>
        <source>Not all settings could be read from &quot;%1&quot;:</source>
        <translation>Certains réglages n&apos;ont pas pu être lus de « %1 » :</translation>
    </message>
    <message>
        <source>

The program starts with its default settings.</source>
        <translation>

Le programme démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>

These settings keep their defaults; all others were loaded.</source>
        <translation>

Ces réglages gardent leur valeur par défaut; tous les autres ont été chargés.</translation>
    </message>
    <message>
        <source> The next saving of the settings, when the main window closes, keeps the damaged file as &quot;%1&quot;.</source>
        <translation> Le prochain enregistrement des réglages, à la fermeture de la fenêtre principale, garde le fichier abîmé sous « %1 ».</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>binary data of %1 bytes</source>
        <translation>des données binaires de %1 octets</translation>
    </message>
    <message>
        <source>a truth value (an integer)</source>
        <translation>une valeur vraie/fausse (un nombre entier)</translation>
    </message>
    <message>
        <source>an 8-byte real number</source>
        <translation>un nombre réel de 8 octets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, outside %3..%4</source>
        <translation>« %1 » contient %2, hors de %3..%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which is no ticket price</source>
        <translation>« %1 » contient %2, qui n&apos;est pas un prix de billet</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes; only its beginning was read</source>
        <translation>le fichier dépasse %1 octets; seul son début a été lu</translation>
    </message>
    <message>
        <source>line %1 is not a setting: %2</source>
        <translation>la ligne %1 n&apos;est pas un réglage : %2</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>le fichier n&apos;est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>%1 more lines are not settings</source>
        <translation>%1 lignes de plus ne sont pas des réglages</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>StatisticTitles</name>
    <message>
        <source>number distribution     draw: %1    cross sum: %2</source>
        <translation>répartition des numéros     tirages : %1    somme : %2</translation>
    </message>
    <message>
        <source>Cross-sum distribution     Draws: %1    Cross-sum: %2</source>
        <translation>Répartition des sommes     Tirages : %1    Somme : %2</translation>
    </message>
    <message>
        <source>at %1 draws was found %2 pairs !</source>
        <translation>sur %1 tirages, %2 paires trouvées!</translation>
    </message>
    <message>
        <source>at %1 draws was found  %2 three!</source>
        <translation>sur %1 tirages, %2 triplets trouvés!</translation>
    </message>
    <message>
        <source>at %1  draws was found %2 four!</source>
        <translation>sur %1 tirages, %2 quadruplets trouvés!</translation>
    </message>
    <message>
        <source>Which number is overdue, as was not since as many draws held?</source>
        <translation>Quel numéro est en retard, absent depuis combien de tirages?</translation>
    </message>
</context>
<context>
    <name>TipFile</name>
    <message>
        <source>Tipfile (*.hlt)</source>
        <translation>Fichier de grilles (*.hlt)</translation>
    </message>
</context>
<context>
    <name>TipGenerator</name>
    <message>
        <source>Most candidates that passed every other test were rejected by: %1 (%2 of %3 attempts)</source>
        <translation>La plupart des candidats admis par tous les autres tests ont été rejetés par : %1 (%2 sur %3 essais)</translation>
    </message>
    <message>
        <source>Most candidates were rejected by: %1 (%2 of %3 attempts)</source>
        <translation>La plupart des candidats ont été rejetés par : %1 (%2 sur %3 essais)</translation>
    </message>
    <message>
        <source>.Tip:  </source>
        <translation>.Grille :  </translation>
    </message>
    <message>
        <source> CS: </source>
        <translation> S : </translation>
    </message>
    <message>
        <source>Change the parameters to calculate </source>
        <translation>Changez les paramètres pour calculer </translation>
    </message>
    <message>
        <source>  Tips </source>
        <translation>  grilles </translation>
    </message>
    <message>
        <source>start of calculation</source>
        <translation>début du calcul</translation>
    </message>
    <message>
        <source>The pool holds %1 different numbers, fewer than the %2 numbers per tip. Change the parameters of the pool.</source>
        <translation>Le réservoir contient %1 numéros différents, moins que les %2 numéros par grille. Changez les paramètres du réservoir.</translation>
    </message>
    <message>
        <source>Tips have been recalculated</source>
        <translation>Les grilles ont été calculées</translation>
    </message>
</context>
<context>
    <name>TipList</name>
    <message>
        <source>%1. ticket</source>
        <translation>billet %1</translation>
    </message>
    <message>
        <source>%1. tip</source>
        <translation>grille %1</translation>
    </message>
</context>
<context>
    <name>TipOption</name>
    <message>
        <source>Numbers per Tip</source>
        <translation>Numéros par grille</translation>
    </message>
    <message>
        <source>Tips per ticket</source>
        <translation>Grilles par billet</translation>
    </message>
    <message>
        <source>Total Tips</source>
        <translation>Total des grilles</translation>
    </message>
    <message>
        <source>Delete before calculating</source>
        <translation>Effacer avant le calcul</translation>
    </message>
    <message>
        <source>Numbers that were drawn very often</source>
        <translation>Numéros tirés très souvent</translation>
    </message>
    <message>
        <source>Numbers are the longest overdue</source>
        <translation>Numéros en retard depuis le plus longtemps</translation>
    </message>
    <message>
        <source>Numbers drawn particularly rare</source>
        <translation>Numéros tirés particulièrement rarement</translation>
    </message>
    <message>
        <source>Tip must still comply with any               from the database</source>
        <translation>Grille sans plus de               bons numéros dans la base</translation>
    </message>
    <message>
        <source>Tip may not correspond to              in the last                draws</source>
        <translation>Grille sans plus de              dans les                derniers tirages</translation>
    </message>
    <message>
        <source>maximum             and minimum              number of the last drawing permit</source>
        <translation>maximum             et minimum              de numéros du dernier tirage</translation>
    </message>
    <message>
        <source>maximum             and minimum              number of penultimate drawing permit</source>
        <translation>maximum             et minimum              de numéros de l&apos;avant-dernier</translation>
    </message>
    <message>
        <source>maximum             and minimum              number one before the draw permit</source>
        <translation>maximum             et minimum              de numéros du tirage précédent</translation>
    </message>
    <message>
        <source>adjacent numbers of the last draw, prefer</source>
        <translation>préférer les voisins des numéros du dernier tirage</translation>
    </message>
    <message>
        <source>Numbers of the last               contractions using</source>
        <translation>Utiliser les numéros des               derniers tirages</translation>
    </message>
    <message>
        <source>Number of draws of a date in all years</source>
        <translation>Numéros des tirages d&apos;une date, toutes années</translation>
    </message>
    <message>
        <source>maximum of                 matches with other tips</source>
        <translation>maximum de                 communs avec les autres</translation>
    </message>
    <message>
        <source>minimum of                  matches with other tips</source>
        <translation>minimum de                  communs avec les autres</translation>
    </message>
    <message>
        <source>Min / Max: Tip meet every need with every entry, this condition</source>
        <translation>Min / Max : chaque grille remplit la condition avec chaque autre</translation>
    </message>
    <message>
        <source>Tip enforcing one pairing per</source>
        <translation>Grille avec au moins une paire</translation>
    </message>
    <message>
        <source>no threesomes, foursomes ... pairs</source>
        <translation>pas de suites de trois, quatre ... numéros</translation>
    </message>
    <message>
        <source>Numbers with a frequent pairs prefer education</source>
        <translation>Préférer les numéros des paires fréquentes</translation>
    </message>
    <message>
        <source>rarest</source>
        <translation>plus rares</translation>
    </message>
    <message>
        <source>Numbers with a common triad education prefer</source>
        <translation>Préférer les numéros des triplets fréquents</translation>
    </message>
    <message>
        <source>Numbers with a frequent four-group prefer formation</source>
        <translation>Préférer les numéros des quadruplets fréquents</translation>
    </message>
    <message>
        <source>at least                      prime numbers in any tip</source>
        <translation>au moins                      nombres premiers par grille</translation>
    </message>
    <message>
        <source>at least                      even numbers in any tip</source>
        <translation>au moins                      numéros pairs par grille</translation>
    </message>
    <message>
        <source>at least                      odd numbers in any tip</source>
        <translation>au moins                      numéros impairs par grille</translation>
    </message>
    <message>
        <source>Edit List for Tip numbers</source>
        <translation>Modifier la liste des numéros des grilles</translation>
    </message>
    <message>
        <source>Tip for the preferred use numbers only!</source>
        <translation>Grilles avec les numéros préférés seulement!</translation>
    </message>
</context>
<context>
    <name>lucenta::BacktestResultView</name>
    <message>
        <source>Hits: backtest against chance</source>
        <translation>Bons numéros : test rétrospectif et hasard</translation>
    </message>
    <message>
        <source>Winnings: backtest against random tips</source>
        <translation>Gains : test rétrospectif et grilles au hasard</translation>
    </message>
    <message>
        <source>%1 pays nothing for tips of %2 numbers.</source>
        <translation>Le %1 ne paie rien pour des grilles de %2 numéros.</translation>
    </message>
    <message>
        <source>%1, stake %2: won %3 of %4 staked; random tips %5</source>
        <translation>%1, mise de %2 $ : gagné %3 $ sur %4 $ misés; grilles au hasard %5 $</translation>
    </message>
    <message>
        <source>backtest</source>
        <translation>test rétrospectif</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>hasard</translation>
    </message>
    <message>
        <source>hits per tip and draw (%1 pairs)</source>
        <translation>bons numéros par grille et tirage (%1 paires)</translation>
    </message>
    <message>
        <source>%1 (p-value %2 against %3 sets of random tips; hits: %4 percentile)</source>
        <translation>%1 (valeur p %2 contre %3 séries de grilles au hasard; bons numéros : %4 centile)</translation>
    </message>
    <message>
        <source>random tips</source>
        <translation>grilles au hasard</translation>
    </message>
    <message>
        <source>random tips winning %1 or more</source>
        <translation>grilles au hasard gagnant %1 ou plus</translation>
    </message>
    <message>
        <source>this backtest</source>
        <translation>ce test rétrospectif</translation>
    </message>
    <message>
        <source>winnings per $1 stake</source>
        <translation>gains par mise de 1 $</translation>
    </message>
    <message>
        <source>random sets</source>
        <translation>séries au hasard</translation>
    </message>
    <message>
        <source>Analysis report</source>
        <translation>Rapport d&apos;analyse</translation>
    </message>
    <message>
        <source>tips generated %1 of %2 asked; no tips before %3 draws (the generator gave up)</source>
        <translation>grilles produites : %1 sur %2 demandées; aucune grille avant %3 tirages (le générateur a abandonné)</translation>
    </message>
    <message>
        <source>tips generated %1 of %2 asked; no tips before %3 draws</source>
        <translation>grilles produites : %1 sur %2 demandées; aucune grille avant %3 tirages</translation>
    </message>
</context>
<context>
    <name>lucenta::CaptionLine</name>
    <message>
        <source>%1 (value %2 of %3)</source>
        <translation>%1 (valeur %2 de %3)</translation>
    </message>
</context>
<context>
    <name>lucenta::ChartPage</name>
    <message>
        <source>Cross sum </source>
        <translation>Somme </translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>en retard</translation>
    </message>
</context>
<context>
    <name>lucenta::ChartView</name>
    <message>
        <source>chance band</source>
        <translation>bande du hasard</translation>
    </message>
    <message>
        <source>expected by chance</source>
        <translation>attendu au hasard</translation>
    </message>
    <message>
        <source>1 and primes</source>
        <translation>1 et nombres premiers</translation>
    </message>
    <message>
        <source>other numbers</source>
        <translation>autres numéros</translation>
    </message>
</context>
<context>
    <name>lucenta::DatabasePage</name>
    <message>
        <source>update database</source>
        <translation>mettre à jour</translation>
    </message>
    <message>
        <source>Paste draws</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Import a results table from the clipboard (Ctrl+V)</source>
        <translation>Importer un tableau de résultats du presse-papiers (Ctrl+V)</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>insert/edit</source>
        <translation>ajouter/modifier</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import draws from a results table: a text, CSV or TSV file (or drop it on the window)</source>
        <translation>Importer des tirages d&apos;un tableau de résultats : fichier texte, CSV ou TSV (ou déposez-le sur la fenêtre)</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Export every draw to a text or CSV file</source>
        <translation>Exporter tous les tirages dans un fichier texte ou CSV</translation>
    </message>
    <message>
        <source>Check file</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check the draw file for gaps, repeats and damaged records</source>
        <translation>Vérifier le fichier des tirages : trous, doublons et enregistrements abîmés</translation>
    </message>
    <message>
        <source>pairs seeking</source>
        <translation>chercher paires</translation>
    </message>
    <message>
        <source>three search</source>
        <translation>chercher trois</translation>
    </message>
    <message>
        <source>four search</source>
        <translation>chercher quatre</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>en retard</translation>
    </message>
    <message>
        <source>Historical analysis of the parameters starting with the selected date above</source>
        <translation>Analyse historique des paramètres à partir de la date choisie plus haut</translation>
    </message>
    <message>
        <source>Tip calculate and test how successful this would have until today</source>
        <translation>Calculer des grilles et tester leur succès jusqu&apos;à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tip calculate and test the success of each in the next drawing</source>
        <translation>Calculer des grilles et tester chacune au tirage suivant</translation>
    </message>
    <message>
        <source>Historical analysis start date above</source>
        <translation>Analyse historique depuis la date plus haut</translation>
    </message>
    <message>
        <source>Test often occur as the numbers drawn in each of the next draw</source>
        <translation>Tester la fréquence des numéros tirés au tirage suivant</translation>
    </message>
    <message>
        <source>Test how often the numbers appear in each of the next draw</source>
        <translation>Tester la fréquence des numéros à chaque tirage suivant</translation>
    </message>
    <message>
        <source>Test as often occur in the numbers of each of the next contraction</source>
        <translation>Tester la fréquence des numéros au tirage qui suit</translation>
    </message>
    <message>
        <source>Test how often the numbers appear in the next 3 drawings</source>
        <translation>Tester la fréquence des numéros aux 3 tirages suivants</translation>
    </message>
    <message>
        <source>Test how often the numbers appear in the last 3 drawings</source>
        <translation>Tester la fréquence des numéros aux 3 derniers tirages</translation>
    </message>
    <message>
        <source>No draws yet: &lt;a href=&quot;update&quot;&gt;update&lt;/a&gt; from the results site, &lt;a href=&quot;import&quot;&gt;import&lt;/a&gt; a file or &lt;a href=&quot;paste&quot;&gt;paste&lt;/a&gt; a results table.</source>
        <translation>Aucun tirage : &lt;a href=&quot;update&quot;&gt;mettez à jour&lt;/a&gt; depuis le site des résultats, &lt;a href=&quot;import&quot;&gt;importez&lt;/a&gt; un fichier ou &lt;a href=&quot;paste&quot;&gt;collez&lt;/a&gt; un tableau de résultats.</translation>
    </message>
</context>
<context>
    <name>lucenta::DateField</name>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (dd.mm.yyyy)</source>
        <translation>« %1 » n&apos;est pas une date (jj.mm.aaaa)</translation>
    </message>
    <message>
        <source>%1 is before the earliest date, %2</source>
        <translation>%1 précède la première date, %2</translation>
    </message>
    <message>
        <source>%1 is after the latest date, %2</source>
        <translation>%1 suit la dernière date, %2</translation>
    </message>
</context>
<context>
    <name>lucenta::ImportPreviewDialog</name>
    <message>
        <source>Draws to add: %1</source>
        <translation>Tirages à ajouter : %1</translation>
    </message>
    <message>
        <source> Midday</source>
        <translation> midi</translation>
    </message>
    <message>
        <source> evening</source>
        <translation> soir</translation>
    </message>
    <message>
        <source>  %1%2: %3 (line %4)</source>
        <translation>  %1%2 : %3 (ligne %4)</translation>
    </message>
    <message>
        <source>  ... and %1 more</source>
        <translation>  ... et %1 de plus</translation>
    </message>
    <message>
        <source>Lines skipped and rejected:</source>
        <translation>Lignes sautées et rejetées :</translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation>Importer des tirages</translation>
    </message>
    <message>
        <source>From %1: %2 draws to add, %3 lines skipped (%4 already stored), %5 rejected (%6 in conflict with stored draws).</source>
        <translation>De %1 : %2 tirages à ajouter, %3 lignes sautées (%4 déjà enregistrées), %5 rejetées (%6 en conflit avec des tirages enregistrés).</translation>
    </message>
    <message>
        <source> Nothing will be written.</source>
        <translation> Rien ne sera écrit.</translation>
    </message>
    <message>
        <source> OK writes them, Cancel writes nothing.</source>
        <translation> OK les écrit, Annuler n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>Draws to add and lines passed over</source>
        <translation>Tirages à ajouter et lignes sautées</translation>
    </message>
</context>
<context>
    <name>lucenta::InternetOptionsPage</name>
    <message>
        <source>Proxy-Server</source>
        <translation>Serveur mandataire</translation>
    </message>
    <message>
        <source>Porxy-Port</source>
        <translation>Port du mandataire</translation>
    </message>
    <message>
        <source>Scheme and host of the site whose monthly pages the update reads</source>
        <translation>Protocole et hôte du site dont la mise à jour lit les pages mensuelles</translation>
    </message>
    <message>
        <source>Results site</source>
        <translation>Site des résultats</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>The language of the window, from the next start of the program</source>
        <translation>La langue de la fenêtre, dès le prochain démarrage du programme</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>For updates and the latest version is available from:</source>
        <translation>Mises à jour et dernière version :</translation>
    </message>
    <message>
        <source>The current draws and rates from Ontario Daily Keno see:</source>
        <translation>Tirages et lots actuels du Keno quotidien :</translation>
    </message>
    <message>
        <source>The current draws and rates from Atlantic Keno see:</source>
        <translation>Tirages et lots actuels du Keno Atlantique :</translation>
    </message>
    <message>
        <source>More programs by Quandor software can be found at:</source>
        <translation>D&apos;autres programmes de Quandor software :</translation>
    </message>
</context>
<context>
    <name>lucenta::KenoTipsPage</name>
    <message>
        <source>Keno Lottery</source>
        <translation>Loterie Keno</translation>
    </message>
    <message>
        <source>Keno Atlantic</source>
        <translation>Keno Atlantique</translation>
    </message>
    <message>
        <source>Ontario Daily Keno</source>
        <translation>Keno quotidien</translation>
    </message>
    <message>
        <source>Summer cross</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Tip series</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Delete before calculating</source>
        <translation>Effacer avant le calcul</translation>
    </message>
    <message>
        <source>properly             </source>
        <translation>bons             </translation>
    </message>
    <message>
        <source>Numbers per Tip</source>
        <translation>Numéros par grille</translation>
    </message>
    <message>
        <source>Tips per ticket</source>
        <translation>Grilles par billet</translation>
    </message>
    <message>
        <source>Total Tips</source>
        <translation>Total des grilles</translation>
    </message>
    <message>
        <source>How many tips do you want to calculate?</source>
        <translation>Combien de grilles voulez-vous calculer?</translation>
    </message>
    <message>
        <source>1. ticket</source>
        <translation>billet 1</translation>
    </message>
    <message>
        <source>0. tip</source>
        <translation>grille 0</translation>
    </message>
    <message>
        <source>Cost per Tip</source>
        <translation>Mise par grille</translation>
    </message>
    <message>
        <source>Evaluation and the sum of the winnings</source>
        <translation>Évaluation et calcul des gains</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Cotes</translation>
    </message>
    <message>
        <source>What chance and the payout table give a ticket</source>
        <translation>Ce que le hasard et la table des lots donnent à un billet</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>DB search tips</source>
        <translation>Recherche BD</translation>
    </message>
    <message>
        <source>Tip distribution</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>N° chanceux</translation>
    </message>
    <message>
        <source>calculate Tips </source>
        <translation>calculer </translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
</context>
<context>
    <name>lucenta::OddsDialog</name>
    <message>
        <source>Odds</source>
        <translation>Cotes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Un lot</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Bons</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Return: what a $1 ticket gives back on average. Edge: what the lottery keeps. Any prize: the odds that the ticket wins something.</source>
        <translation>Retour : ce qu&apos;un billet de 1 $ rapporte en moyenne. Marge : ce que la loterie garde. Un lot : la chance que le billet gagne quelque chose.</translation>
    </message>
    <message>
        <source>Prize: what a $1 ticket wins with this many hits.</source>
        <translation>Lot : ce qu&apos;un billet de 1 $ gagne avec ce nombre de bons numéros.</translation>
    </message>
    <message>
        <source>Every draw is chance: no statistic of past draws changes these odds. The lottery keeps the edge of every dollar staked, on average.</source>
        <translation>Chaque tirage est un hasard : aucune statistique des tirages passés ne change ces cotes. La loterie garde la marge de chaque dollar misé, en moyenne.</translation>
    </message>
    <message>
        <source>%1: the odds of a $1 ticket</source>
        <translation>%1 : les cotes d&apos;un billet de 1 $</translation>
    </message>
    <message>
        <source>Odds of each number of numbers per tip</source>
        <translation>Cotes selon le nombre de numéros par grille</translation>
    </message>
    <message>
        <source>Odds of each number of hits</source>
        <translation>Cotes selon le nombre de bons numéros</translation>
    </message>
</context>
<context>
    <name>lucenta::OptionsPage</name>
    <message>
        <source>statistical</source>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>ticket optimization</source>
        <translation>optimisation</translation>
    </message>
    <message>
        <source>mathematically</source>
        <translation>mathématiques</translation>
    </message>
    <message>
        <source>general</source>
        <translation>général</translation>
    </message>
</context>
<context>
    <name>lucenta::MainWindow</name>
    <message>
        <source>The calculation waits until this window is closed.</source>
        <translation>Le calcul attend la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>Check the address under &quot;Results site&quot; on &quot;Internet-Options&quot;.</source>
        <translation>Vérifiez l&apos;adresse sous « Site des résultats » dans « Options Internet ».</translation>
    </message>
    <message>
        <source>No program could be started to show the printout. It is saved in:
%1</source>
        <translation>Aucun programme n&apos;a pu être lancé pour afficher l&apos;impression. Elle est enregistrée dans :
%1</translation>
    </message>
    <message>
        <source>Midday draw</source>
        <translation>Tirage du midi</translation>
    </message>
    <message>
        <source>Evening draw</source>
        <translation>Tirage du soir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show all hits in one list</source>
        <translation>Afficher tous les résultats dans une liste</translation>
    </message>
    <message>
        <source>Draws with a hit of at least %1 numbers: %2</source>
        <translation>Tirages avec au moins %1 numéros trouvés : %2</translation>
    </message>
    <message>
        <source>Backtest cancelled</source>
        <translation>Test rétrospectif annulé</translation>
    </message>
    <message>
        <source>Replaying the draws with %1 sets of random tips ...</source>
        <translation>Reprise des tirages avec %1 séries de grilles au hasard ...</translation>
    </message>
    <message>
        <source>The comparison with random tips was cancelled.</source>
        <translation>La comparaison avec des grilles au hasard a été annulée.</translation>
    </message>
    <message>
        <source>Draw tables (*.csv *.txt *.tsv *.htm *.html *.json);;All files (*)</source>
        <translation>Tableaux de tirages (*.csv *.txt *.tsv *.htm *.html *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no text. Copy a table of draws (from a results page or a spreadsheet) and paste again.</source>
        <translation>Le presse-papiers ne contient pas de texte. Copiez un tableau de tirages (d&apos;une page de résultats ou d&apos;un tableur) et collez de nouveau.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>The dates such as &quot;%1&quot; read as day/month and as month/day alike. How are they written?</source>
        <translation>Les dates comme « %1 » se lisent autant jour/mois que mois/jour. Comment sont-elles écrites?</translation>
    </message>
    <message>
        <source>Day first (dd/mm/yyyy)</source>
        <translation>Jour d&apos;abord (jj/mm/aaaa)</translation>
    </message>
    <message>
        <source>Month first (mm/dd/yyyy)</source>
        <translation>Mois d&apos;abord (mm/jj/aaaa)</translation>
    </message>
    <message>
        <source>Importing draws from %1</source>
        <translation>Importation des tirages de %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Draws added: %1</source>
        <translation>Tirages ajoutés : %1</translation>
    </message>
    <message>
        <source>Quandor&apos;s Lucenta  Canada  2-10 of 70</source>
        <translation>Lucenta  Canada de Quandor  2-10 sur 70</translation>
    </message>
    <message>
        <source>Keno-Tips</source>
        <translation>Grilles Keno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Internet-Options</source>
        <translation>Options Internet</translation>
    </message>
    <message>
        <source>Updating the lottery numbers from the Internet</source>
        <translation>Mise à jour des numéros de la loterie depuis Internet</translation>
    </message>
    <message>
        <source>Saving Tips calculated in a file</source>
        <translation>Enregistrer les grilles calculées dans un fichier</translation>
    </message>
    <message>
        <source>Load the file of a Tips</source>
        <translation>Charger un fichier de grilles</translation>
    </message>
    <message>
        <source>DB search tips</source>
        <translation>Recherche BD</translation>
    </message>
    <message>
        <source>Tip distribution</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>set lucky number</source>
        <translation>choisir le nombre chanceux</translation>
    </message>
    <message>
        <source>numbers of the selected editing tips</source>
        <translation>modifier les numéros de la grille choisie</translation>
    </message>
    <message>
        <source>Delete all tips</source>
        <translation>Effacer toutes les grilles</translation>
    </message>
    <message>
        <source>Undo the last change of the tip list (Ctrl+Z)</source>
        <translation>Annuler le dernier changement de la liste des grilles (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Distribution of numbers drawn</source>
        <translation>Répartition des numéros tirés</translation>
    </message>
    <message>
        <source>Distribution of cross sums</source>
        <translation>Répartition des sommes</translation>
    </message>
    <message>
        <source>How many pairs of which was drawn. Below is the first number of the pair</source>
        <translation>Combien de fois chaque paire a été tirée. En bas, le premier numéro de la paire</translation>
    </message>
    <message>
        <source>How often triple what was drawn. Below is the first number of the three</source>
        <translation>Combien de fois chaque triplet a été tiré. En bas, le premier numéro du triplet</translation>
    </message>
    <message>
        <source>How often which of four was drawn. Below is the first number of the four</source>
        <translation>Combien de fois chaque quadruplet a été tiré. En bas, le premier numéro du quadruplet</translation>
    </message>
    <message>
        <source>Which number was not drawn the longest?</source>
        <translation>Quel numéro n&apos;est pas sorti depuis le plus longtemps?</translation>
    </message>
    <message>
        <source>start Tips calculate</source>
        <translation>lancer le calcul des grilles</translation>
    </message>
    <message>
        <source>With the chosen date starts the evaluation</source>
        <translation>L&apos;évaluation commence à la date choisie</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Text file (*.txt);;CSV (*.csv)</source>
        <translation>Fichier texte (*.txt);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>Draws exported: %1</source>
        <translation>Tirages exportés : %1</translation>
    </message>
    <message>
        <source>... and %1 more lines (lucenta-cli lists them all)</source>
        <translation>... et %1 lignes de plus (lucenta-cli les affiche toutes)</translation>
    </message>
    <message>
        <source>calculate Tips </source>
        <translation>calculer </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>calculate tips</source>
        <translation>calculer</translation>
    </message>
    <message>
        <source>calculation tip</source>
        <translation>calcul</translation>
    </message>
    <message>
        <source>These lines do not say which draw they are. Which draw of Daily Keno do they give?</source>
        <translation>Ces lignes ne disent pas quel tirage elles donnent. Quel tirage du Keno quotidien donnent-elles?</translation>
    </message>
    <message>
        <source>Midday</source>
        <translation>Midi</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
</context>
<context>
    <name>lucenta::NumberSelectionDialog</name>
    <message>
        <source>evening draw</source>
        <translation>tirage du soir</translation>
    </message>
    <message>
        <source>Midday draw</source>
        <translation>tirage du midi</translation>
    </message>
    <message>
        <source>Which draw of the date the numbers are</source>
        <translation>De quel tirage de la date sont les numéros</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Werteliste (*.hlw)</source>
        <translation>Liste de valeurs (*.hlw)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Load the list</source>
        <translation>Charger la liste</translation>
    </message>
    <message>
        <source>Draw date</source>
        <translation>Date du tirage</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirage</translation>
    </message>
</context>
</TS>
