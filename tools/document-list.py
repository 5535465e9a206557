#!/usr/bin/env python3
"""Writes the list of finished documents, each with what it is for, into the
help (data/help/scrivix/documents.htm) and the manual
(docs/manual/scrivix-manual.html), between their "document purposes" markers.
The purposes are the "For:" lines of docs/pages/pageN.md; the names are those
of the page table. Run it from the project root after a document page lands."""

import html
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- document purposes: made by tools/document-list.py from docs/pages -->"
END = "<!-- end of document purposes -->"
GROUPS = {"RealEstate": "Real Estate", "EstatePlanning": "Estate Planning", "Miscellaneous": "Miscellaneous"}


def page_table():
    text = (ROOT / "src/core/DocumentPages.cpp").read_text()
    rows = re.findall(r'\{(\d+), "([^"]*)", Category::(\w+), (true|false), -?\d+\}', text)
    return [(int(n), name, GROUPS[group], menu == "true") for n, name, group, menu in rows]


def purposes():
    found = {}
    for page in (ROOT / "docs/pages").glob("page*.md"):
        match = re.search(r"^For: (.+)$", page.read_text(), re.MULTILINE)
        if match:
            found[int(page.stem[4:])] = match.group(1).strip()
    return found


def rows(table_open, cell):
    said = purposes()
    out = [table_open]
    for group in GROUPS.values():
        pages = [(n, name, menu) for n, name, g, menu in page_table() if g == group and n in said]
        if not pages:
            continue
        out.append(f"<tr><th colspan=\"2\" align=\"left\">{group}</th></tr>")
        for n, name, menu in sorted(pages, key=lambda p: p[1]):
            purpose = said[n][0].upper() + said[n][1:]
            where = " (Display menu only)" if menu else ""
            out.append(f"<tr valign=\"top\"><td{cell}><b>{html.escape(name, quote=False)}</b>{where}</td>"
                       f"<td>{html.escape(purpose, quote=False)}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


def replace(path, table):
    text = path.read_text()
    start, end = text.index(BEGIN) + len(BEGIN), text.index(END)
    path.write_text(text[:start] + "\n" + table + "\n" + text[end:])


replace(ROOT / "data/help/scrivix/documents.htm", rows("<table>", ""))
replace(ROOT / "docs/manual/scrivix-manual.html",
        rows('<table border="1" cellpadding="2" cellspacing="0" width="100%">', ' width="30%"'))
