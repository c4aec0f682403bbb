"""Reads a spreadsheet file with openpyxl, xlrd or csv, and prints what it holds for read_back.cpp.

Each line is a keyword and its fields. Texts are "x" and their UTF-8 bytes in hexadecimal; sizes are points.
"""
import csv
import sys
import zipfile
from xml.etree import ElementTree

DIGIT_WIDTH = 5.25


def encoded(text):
    return "x" + text.encode().hex()


def emit_value(row, col, value):
    if isinstance(value, str):
        print("text", row, col, encoded(value))
    elif value is not None:
        print("number", row, col, value)


def emit_format(row, col, rgb, size, *flags):
    print("format", row, col, rgb or "none", int(size), *(int(bool(flag)) for flag in flags))


def read_xlsx(path):
    import openpyxl

    book = openpyxl.load_workbook(path)
    for sheet in book:
        print("sheet", encoded(sheet.title), int(sheet.sheet_view.showGridLines is not False), int(sheet is book.active))
        for cells in sheet.iter_rows():
            for cell in cells:
                row, col = cell.row - 1, cell.column - 1
                assert cell.data_type in "sn", f"{cell.coordinate} is neither text nor number"
                emit_value(row, col, cell.value)
                sides = cell.border.left, cell.border.right, cell.border.top, cell.border.bottom
                emit_format(row, col, cell.fill.patternType == "solid" and cell.fill.fgColor.rgb[2:], cell.font.sz,
                            cell.font.b, all(side and side.style == "thin" for side in sides),
                            cell.alignment.horizontal == cell.alignment.vertical == "center", cell.alignment.wrap_text)
        for area in sheet.merged_cells.ranges:
            print("merge", *(index - 1 for index in area.bounds))
        for row in range(sheet.max_row):
            print("height", row, sheet.row_dimensions[row + 1].height or sheet.sheet_format.defaultRowHeight)
        for cols in sheet.column_dimensions.values():
            for col in range(cols.min - 1, min(cols.max, sheet.max_column)):
                print("width", col, cols.width * DIGIT_WIDTH)


def read_xls(path, version):
    import xlrd

    book = xlrd.open_workbook(path, formatting_info=True, logfile=sys.stderr)
    assert book.biff_version // 10 == version, f"BIFF version {book.biff_version}"
    for sheet in book.sheets():
        print("sheet", encoded(sheet.name), sheet.show_grid_lines, int(version == 2 or sheet.sheet_visible))
        last_cells = {}
        for top, below, left, beyond in sheet.merged_cells:
            print("merge", left, top, beyond - 1, below - 1)
            last_cells[top, left] = below - 1, beyond - 1
        for row in range(sheet.nrows):
            print("height", row, sheet.rowinfo_map[row].height / 20)
            for col in range(sheet.ncols):
                emit_value(row, col, sheet.cell_value(row, col))
                style = book.xf_list[sheet.cell_xf_index(row, col)]
                font, first, align = book.font_list[style.font_index], style.border, style.alignment
                last = book.xf_list[sheet.cell_xf_index(*last_cells.get((row, col), (row, col)))].border
                sides = first.left_line_style, first.top_line_style, last.right_line_style, last.bottom_line_style
                filled = style.background.fill_pattern == 1
                emit_format(row, col, filled and bytes(book.colour_map[style.background.pattern_colour_index]).hex(),
                            font.height / 20, font.bold, all(sides),
                            align.hor_align in (2, 6) and (version == 2 or align.vert_align == 1), align.text_wrapped)
        for col in range(sheet.ncols):
            print("width", col, sheet.colinfo_map[col].width / 256 * DIGIT_WIDTH)


def read_ods_view(path):
    """Only the sheets and their grid lines, which LibreOffice forgets when it converts without a window."""
    with zipfile.ZipFile(path) as package:
        first = package.infolist()[0]
        assert (first.filename, first.compress_type, first.extra) == ("mimetype", zipfile.ZIP_STORED, b"")
        assert package.read(first) == b"application/vnd.oasis.opendocument.spreadsheet"
        settings = ElementTree.fromstring(package.read("settings.xml"))
    name = "{urn:oasis:names:tc:opendocument:xmlns:config:1.0}name"
    active = settings.findtext(f".//*[@{name}='ActiveTable']")
    for table in settings.find(f".//*[@{name}='Tables']"):
        grid = table.findtext(f"*[@{name}='ShowGrid']")
        print("sheet", encoded(table.get(name)), int(grid == "true"), int(table.get(name) == active))


def read_csv(path):
    print("sheet", encoded("csv"), 1, 1)
    with open(path, newline="", encoding="utf-8") as file:
        for row, fields in enumerate(csv.reader(file, strict=True)):
            for col, field in enumerate(fields):
                emit_value(row, col, field)


if __name__ == "__main__":
    kind, file_path = sys.argv[1:]
    if kind.startswith("biff"):
        read_xls(file_path, int(kind[4:]))
    else:
        {"xlsx": read_xlsx, "ods-view": read_ods_view, "csv": read_csv}[kind](file_path)
