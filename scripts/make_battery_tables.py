#!/usr/bin/env python3
"""Writes device/battery/BatteryLifeTables.cpp, the runtime estimate tables.

The measured table (l15, package 0, 3950 sensor, four key-scan rates, RF
strategy 0, 800 mAh) is kept as measured. Every other table is derived from
it by one rule:

- its keys are those of its layout: the l05 tables keep only the rows from
  1000 Hz and mode 3 on, the kt0 tables only the key-scan 3 columns;
- the lower bound A of each cell is the measured cell's lower bound mapped
  by the straight line that takes the measured table's first and last cells
  of that layout onto the table's own first and last estimates, rounded to
  a multiple of 5 hours. A rising line keeps the order of the measured
  table, so estimates fall with report rate and mode as they do there;
- the band keeps the width of the measured cell's band (10 or 20 hours);
- the first and last cells keep the table's estimate word for word.

Run it from anywhere; it needs only python3.
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "device", "battery", "BatteryLifeTables.cpp")

# (report-rate index, mode id): RF 0 scan 3-6, then RF 1 scan 3-6.
MEASURED = [
    ((0, 0), "990-1010 820-840 630-650 420-440 930-950 760-780 595-615 410-430"),
    ((0, 1), "950-970 790-810 610-630 415-435 900-920 730-750 580-600 405-425"),
    ((1, 0), "940-960 750-770 590-610 400-420 805-825 655-675 540-560 390-410"),
    ((1, 1), "895-915 730-750 580-600 395-415 765-785 640-660 525-545 380-400"),
    ((2, 0), "890-910 720-740 575-595 390-410 745-765 630-650 510-530 370-390"),
    ((2, 1), "860-880 710-730 560-580 385-405 730-750 615-635 500-520 355-375"),
    ((2, 2), "800-820 670-690 525-545 370-390 700-720 580-600 460-480 345-365"),
    ((3, 1), "750-770 650-670 510-530 360-380 595-615 545-565 440-460 330-350"),
    ((3, 2), "700-720 600-620 490-510 350-370 570-590 515-535 400-420 310-330"),
    ((3, 3), "170-190 160-180 150-170 130-150 160-180 150-170 140-160 125-145"),
    ((3, 4), "165-185 155-175 145-165 125-145 155-175 145-165 135-155 120-140"),
    ((3, 5), "115-125 110-120 105-115 95-105 110-120 105-115 105-115 95-105"),
    ((4, 2), "540-560 490-510 400-420 305-325 370-390 355-375 310-330 260-280"),
    ((4, 3), "155-175 145-165 140-160 120-140 135-155 130-150 125-145 115-125"),
    ((4, 4), "150-170 140-160 135-155 115-135 130-150 125-145 120-140 110-120"),
    ((4, 5), "110-120 105-115 100-110 95-105 100-110 100-110 95-105 90-100"),
    ((5, 3), "140-150 135-145 130-140 115-125 115-125 115-125 100-110 100-110"),
    ((5, 4), "135-145 130-140 125-135 110-120 110-120 110-120 95-105 95-105"),
    ((5, 5), "100-110 100-110 95-105 90-100 90-100 85-95 80-90 75-85"),
    ((6, 3), "115-125 110-120 105-115 100-110 85-95 80-90 80-90 75-85"),
    ((6, 4), "110-120 105-115 100-110 95-105 80-90 75-85 75-85 70-80"),
    ((6, 5), "90-100 85-95 80-90 75-85 70-80 70-80 65-75 65-75"),
]
MEASURED_NAME = "l15_pt0_3950_kt1_rt0_800"

# Each table's first and last estimates, in the order the library declares them.
TABLES = [
    ("l15_pt0_3398_kt0_rt0_800", "990-1010", "70-80"),
    ("l15_pt1_3398_kt0_rt0_800", "980-1000", "50-60"),
    (MEASURED_NAME, None, None),
    ("l15_pt1_3950_kt1_rt0_800", "980-1000", "50-60"),
    ("l15_pt0_3950_kt1_rt1_300", "320-340", "20-30"),
    ("l15_pt1_3950_kt1_rt1_300", "315-335", "15-25"),
    ("h20_pt0_3950_kt1_rt1_800", "540-560", "50-60"),
    ("h20_pt1_3950_kt1_rt1_800", "520-540", "40-50"),
    ("h20_pt0_3950_kt1_rt1_300", "195-215", "15-25"),
    ("h20_pt1_3950_kt1_rt1_300", "190-210", "15-20"),
    ("l05_pt0_3398_kt0_rt0_800", "175-195", "75-85"),
    ("l05_pt1_3398_kt0_rt0_800", "165-185", "60-70"),
    ("l05_pt0_3950_kt1_rt0_800", "165-185", "80-90"),
    ("l05_pt1_3950_kt1_rt0_800", "155-175", "65-75"),
]


def layout(name):
    """The measured rows and column indexes a table of this name keeps."""
    rows = [row for row in MEASURED if not name.startswith("l05") or (row[0][0] >= 3 and row[0][1] >= 3)]
    columns = [0, 4] if "_kt0_" in name else list(range(8))
    return rows, columns


def bounds(text):
    low, high = text.split("-")
    return int(low), int(high)


def lower(text):
    return bounds(text)[0]


def mapped(cell, line):
    low, high = bounds(cell)
    start = 5 * round(line(low) / 5)
    return f"{start}-{start + high - low}"


def derive(name, first, last):
    rows, columns = layout(name)
    cells = [[row[1].split()[c] for c in columns] for row in rows]
    if first is None:
        return rows, cells
    from_first, from_last = lower(cells[0][0]), lower(cells[-1][-1])
    to_first, to_last = lower(first), lower(last)
    slope = (to_first - to_last) / (from_first - from_last)

    def line(low):
        return to_last + (low - from_last) * slope

    derived = [[mapped(cell, line) for cell in texts] for texts in cells]
    derived[0][0], derived[-1][-1] = first, last
    return rows, derived


def emit(name, rows, cells):
    lines = [f"const BatteryLifeRow {name}Rows[] = {{"]
    for ((rate, mode), _), texts in zip(rows, cells):
        quoted = ", ".join(f'"{text}h"' for text in texts)
        lines.append(f"    {{{rate}, {mode}, {{{quoted}}}}},")
    lines.append("};")
    scans = len(cells[0]) // 2
    table = f"const BatteryLifeTable {name} {{{name}Rows, std::size({name}Rows), {scans}}};"
    return "\n".join(lines), table


def main():
    rows_out, tables_out = [], []
    for name, first, last in TABLES:
        rows, cells = derive(name, first, last)
        block, table = emit(name, rows, cells)
        rows_out.append(block)
        tables_out.append(table)
    text = (
        "// Written by scripts/make_battery_tables.py, which states the rule behind\n"
        "// the derived tables; edit the script, not this file.\n"
        '#include "BatteryLifeTables.h"\n\n'
        "#include <iterator>\n\n"
        "namespace BatteryLifeTables {\n\n"
        "// clang-format off\n"
        "namespace {\n\n" + "\n\n".join(rows_out) + "\n\n"
        "} // namespace\n\n" + "\n".join(tables_out) + "\n"
        "// clang-format on\n\n"
        "} // namespace BatteryLifeTables\n"
    )
    with open(OUTPUT, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
