#!/usr/bin/env python3
"""Writes tests/data/import-shapes/: the real Ontario draws of tests/data in the shapes in which
results pages, statistics sites, spreadsheets and browsers hand them around. Run it from the
repository's top folder; the files are committed, so the tests need no Python."""
import datetime
import json
import os
import struct
from zoneinfo import ZoneInfo

SOURCE = "tests/data/ontario-real-2022-12-27_2023-03-28.dat"
OUT = "tests/data/import-shapes"
EASTERN = ZoneInfo("America/Toronto")
UTC = datetime.timezone.utc


def records():
    data = open(SOURCE, "rb").read()
    out = []
    for i in range(0, len(data), 40):
        day, = struct.unpack_from("<d", data, i)
        numbers = list(data[i + 8:i + 28])
        midday = data[i + 28] == 1
        date = datetime.date(1899, 12, 30) + datetime.timedelta(days=int(day))
        out.append((date, midday, numbers))
    return out


DRAWS = records()
NEWEST_FIRST = list(reversed(DRAWS))
MONTHS_EN = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTHS_FR = ["janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."]
WEEKDAYS_FR = ["lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."]


def nums(n, sep=" "):
    return sep.join(str(x) for x in n)


def bonus(n):
    return next(x for x in range(70, 0, -1) if x not in n)


def eastern(date, midday):
    return datetime.datetime(date.year, date.month, date.day, 13 if midday else 22, 30, tzinfo=EASTERN)


def write(name, text, encoding="utf-8"):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(text.encode(encoding) if isinstance(text, str) else text)


def main():
    os.makedirs(OUT, exist_ok=True)
    draw = lambda m: "Midday" if m else "Evening"

    # A heading spanning the 20 number cells, then a Bonus cell.
    write("bonus-cells-heading.tsv", "Draw Date\tDraw\tWinning Numbers\tBonus\n" + "".join(
        f"{d:%Y-%m-%d}\t{draw(m)}\t{nums(n, chr(9))}\t{bonus(n)}\n" for d, m, n in DRAWS))
    # The same rows without the heading.
    write("bonus-cells-no-heading.csv", "".join(
        f"{d:%Y-%m-%d},{draw(m)},{nums(n, ',')},{bonus(n)}\n" for d, m, n in DRAWS))
    # ISO date-times in UTC.
    write("iso-utc.csv", "Draw Date,Winning Numbers\n" + "".join(
        f"{eastern(d, m).astimezone(UTC):%Y-%m-%dT%H:%M:%SZ},\"{nums(n)}\"\n" for d, m, n in DRAWS))
    # The Midday game alone, nothing says Midday.
    write("midday-only.csv", "Draw Date,Winning Numbers\n" + "".join(
        f"{d:%Y-%m-%d},\"{nums(n)}\"\n" for d, m, n in DRAWS if m))
    # Both draws, newest first, no draw named.
    write("unlabelled-newest-first.txt", "".join(f"{d:%d.%m.%Y} {nums(n)}\n" for d, m, n in NEWEST_FIRST))
    # Draw labels as statistics sites write them, without a heading.
    write("daily-keno-labels.tsv", "".join(
        f"{d:%Y-%m-%d}\tDaily Keno {draw(m)}\t{nums(n)}\n" for d, m, n in DRAWS))
    write("draw-times.csv", "".join(
        f"{d:%m/%d/%Y},{'2 PM' if m else '10:30 PM ET'},\"{nums(n)}\"\n" for d, m, n in DRAWS
        if d.day % 2) + "".join(
        f"{d:%m/%d/%Y},{'14 h' if m else '22 h 30'},\"{nums(n)}\"\n" for d, m, n in DRAWS if not d.day % 2))
    # Month first: with --date-order dmy it must be refused.
    write("month-first.csv", "Date,Draw,Numbers\n" + "".join(
        f"{d:%m/%d/%Y},{draw(m)},{nums(n, ' ')}\n" for d, m, n in DRAWS))
    # French abbreviated weekdays and months.
    write("french-abbreviated.txt", "".join(
        f"{WEEKDAYS_FR[d.weekday()]} {d.day} {MONTHS_FR[d.month - 1]} {d.year}\t{'Midi' if m else 'Soir'}\t"
        f"{nums(n)}\n" for d, m, n in DRAWS))
    write("dd-mon-yyyy.csv", "Date,Draw,Numbers\n" + "".join(
        f"{d.day:02d}-{MONTHS_EN[d.month - 1]}-{d.year},{draw(m)},{nums(n)}\n" for d, m, n in DRAWS))
    # UTF-8, then lines appended by a Windows program (Windows-1252: en dash, é, û).
    half = len(DRAWS) // 2
    line = lambda d, m, n: f"{d.day} {MONTHS_FR[d.month - 1]} {d.year} \u2013 {'Midi' if m else 'Soir'} \u2013 {nums(n)}\r\n"
    write("mixed-encodings.txt", "".join(line(*r) for r in DRAWS[:half]).encode("utf-8") +
          "".join(line(*r) for r in DRAWS[half:]).encode("cp1252"))
    # A spreadsheet's "Unicode text": UTF-16 with a byte-order mark, tabs.
    table = "Date\tDraw\tNumbers\r\n" + "".join(f"{d:%Y-%m-%d}\t{draw(m)}\t{nums(n)}\r\n" for d, m, n in DRAWS)
    write("unicode-text-le.txt", b"\xff\xfe" + table.encode("utf-16-le"))
    write("unicode-text-be.txt", b"\xfe\xff" + table.encode("utf-16-be"))
    # The same saved by a program that writes no byte-order mark.
    write("unicode-text-le-no-mark.txt", table.encode("utf-16-le"))
    write("unicode-text-be-no-mark.txt", table.encode("utf-16-be"))
    # A merged numbers heading saved as CSV.
    write("merged-heading.csv", "Date,Draw,Winning Numbers" + "," * 19 + "\n" + "".join(
        f"{d:%d/%m/%Y},{draw(m)},{nums(n, ',')}\n" for d, m, n in DRAWS))
    # A saved results page: a layout table, then the results.
    rows = "".join(
        f"<tr><td>{d:%B} {d.day}, {d.year}</td><td>{draw(m)}</td>"
        + "".join(f"<td>{x}</td>" for x in n) + "</tr>\n" for d, m, n in NEWEST_FIRST)
    write("saved-page.html",
          "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Past results</title></head><body>\n"
          "<table class=\"nav\"><tr><td><a href=\"/\">Home</a></td><td>Results</td></tr></table>\n"
          "<h1>Daily Keno past results</h1>\n<table><thead><tr><th>Date</th><th>Draw</th>"
          "<th colspan=\"20\">Winning Numbers</th></tr></thead><tbody>\n" + rows +
          "</tbody></table>\n<p>Results are not official.</p></body></html>\n")
    # A page laid out in a table: the results table stands in one of its cells, each draw's numbers
    # in a table of one row (the balls), and the layout goes on after the results.
    balls = lambda n: "<table class=\"balls\"><tr>" + "".join(f"<td>{x}</td>" for x in n) + "</tr></table>"
    nested = "".join(
        f"<tr><td>{d:%B} {d.day}, {d.year}</td><td>{draw(m)}</td><td>{balls(n)}</td></tr>\n"
        for d, m, n in NEWEST_FIRST)
    write("nested-tables.html",
          "<!DOCTYPE html>\n<html><head><title>Past results</title></head><body>\n"
          "<table class=\"layout\"><tr><td><a href=\"/\">Home</a></td><td>\n"
          "<table class=\"results\"><tr><th>Date</th><th>Draw</th><th>Winning Numbers</th></tr>\n" + nested +
          "</table>\n</td></tr>\n<tr><td>Results are not official.</td><td>Contact</td></tr></table>\n"
          "</body></html>\n")
    # A title and a date line above the heading.
    write("title-above-heading.csv",
          "Ontario Daily Keno winning numbers\n"
          f"From {DRAWS[0][0]:%Y-%m-%d} to {DRAWS[-1][0]:%Y-%m-%d}\n\n"
          "Draw Date;Draw;Winning Numbers\n" + "".join(
              f"{d:%Y-%m-%d};{draw(m)};{nums(n, ' ')}\n" for d, m, n in DRAWS))
    # Labels followed by a colon; en and em dashes.
    write("colon-labels.txt", "".join(f"{d:%d.%m.%Y} {draw(m)}: {nums(n)}\n" for d, m, n in DRAWS))
    en_dash = " \u2013 "
    write("dashes.txt", "".join(
        f"{d:%Y-%m-%d} \u2014 {draw(m)} \u2014 {nums(n, en_dash)}\n" for d, m, n in DRAWS))
    # JSON as results services return it.
    write("results.json", json.dumps([
        {"drawDate": f"{d:%Y-%m-%d}", "drawType": draw(m).upper(), "winningNumbers": n, "bonus": bonus(n)}
        for d, m, n in NEWEST_FIRST], indent=1))
    write("wrapped.json", json.dumps({"game": "Daily Keno", "data": {"draws": [
        {"draw_date": eastern(d, m).isoformat(), "numbers": nums(n, ",")} for d, m, n in DRAWS]}}))
    write("other.json", json.dumps({"game": "Daily Keno", "jackpot": 2500000}))
    # One number a line under each dated line.
    write("one-number-a-line.txt", "".join(
        f"{d:%Y-%m-%d} {draw(m)}\n" + "".join(f"{x}\n" for x in n) for d, m, n in DRAWS))


main()
