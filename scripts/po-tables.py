#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the translation catalogues (po/*.po) into C++ tables that the
program embeds, so the desktop and the web build show the same text and read
no catalogue from disk.

    po-tables.py OUTPUT.cpp po/de.po po/fr.po ...
    po-tables.py --page OUTPUT.js web/page.js web/grown-ups.js po/de.po po/fr.po ...

The second form writes the web page's own sentences (the tr('...') texts of
the page's scripts) as a script that sets window.sumbeePageTexts, for the page to show
before the program has loaded, and window.sumbeePageLanguages, the languages
of the program's tables (English first), which the page chooses from as the
program does.

Each catalogue becomes a table of (msgid, forms) sorted by msgid bytes for a
binary search, and a plural function made from the header's Plural-Forms
expression, which is C already. Fuzzy and untranslated messages are left out,
so the program shows English for them rather than a guess, and so are the
texts only the desktop entry, the metainfo and the web page show.
"""
import json
import os
import re
import sys


def unquote(token):
    body = token.strip()
    if not (body.startswith('"') and body.endswith('"')):
        raise ValueError('not a quoted string: ' + token)
    body = body[1:-1]
    out = []
    i = 0
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', 'r': '\r'}
    while i < len(body):
        ch = body[i]
        if ch == '\\' and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(ch)
            i += 1
    return ''.join(out)


def parse_po(path):
    """Returns (header fields, [(msgctxt, msgid, msgid_plural, [forms], fuzzy)]); the source
    files each message comes from are in parse_po.sources, in the same order."""
    sources = parse_po.sources = []
    entries = []
    current = None
    key = None
    fuzzy = False
    references = []

    def finish():
        if current is not None and 'msgid' in current:
            forms = [current[k] for k in sorted(current) if k.startswith('msgstr')]
            entries.append((current.get('msgctxt'), current['msgid'], current.get('msgid_plural'), forms,
                            current.get('fuzzy', False)))
            sources.append(current.get('references', []))

    with open(path, encoding='utf-8') as po:
        for number, raw in enumerate(po, 1):
            line = raw.strip()
            if not line:
                continue
            if line.startswith('#,') and 'fuzzy' in line:
                fuzzy = True
                continue
            if line.startswith('#:'):
                references.extend(line[2:].split())
                continue
            if line.startswith('#'):
                continue
            match = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(".*")$', line)
            if match:
                name = match.group(1)
                if name in ('msgctxt', 'msgid') and (current is None or key.startswith('msgstr')):
                    finish()
                    current = {'fuzzy': fuzzy, 'references': references}
                    fuzzy = False
                    references = []
                if name.startswith('msgstr['):
                    name = 'msgstr[%02d]' % int(name[7:-1])
                key = name
                current[key] = unquote(match.group(2))
            elif line.startswith('"') and current is not None:
                current[key] += unquote(line)
            else:
                raise SystemExit('%s:%d: cannot read this line' % (path, number))
    finish()
    header = {}
    for ctxt, msgid, _, forms, _ in entries:
        if msgid == '' and ctxt is None:
            for field in forms[0].split('\n'):
                if ':' in field:
                    name, value = field.split(':', 1)
                    header[name.strip()] = value.strip()
    kept = [(e, where) for e, where in zip(entries, sources) if e[1] != '']
    parse_po.sources = [where for _, where in kept]
    return header, [e for e, _ in kept]


def shown_by_program(references):
    """Whether a message is the program's own: the desktop entry's, the
    metainfo's and the web page's texts are shown by others and left out of
    its tables."""
    files = [reference.split(':')[0] for reference in references]
    return not files or any(not f.startswith(('packaging/', 'web/')) for f in files)


def c_string(text):
    out = ['"']
    for byte in text.encode('utf-8'):
        ch = chr(byte)
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\n':
            out.append('\\n')
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            # Octal escapes, closed by a string break so a following digit is
            # not read as part of the escape.
            out.append('\\%03o""' % byte)
    out.append('"')
    return ''.join(out)


def page_texts(output, scripts, catalogues):
    wanted = set()
    for script in scripts:
        with open(script, encoding='utf-8') as page:
            wanted.update(unquote('"' + m.group(1).replace('"', '\\"') + '"')
                          for m in re.finditer(r"\btr\('((?:[^'\\]|\\.)*)'\)", page.read()))
    languages = {}
    codes = []
    for path in sorted(catalogues):
        code = os.path.splitext(os.path.basename(path))[0]
        codes.append(code)
        _, entries = parse_po(path)
        languages[code] = {msgid: forms[0] for ctxt, msgid, _, forms, fuzzy in entries
                           if msgid in wanted and ctxt is None and not fuzzy and forms[0]}
    text = ('// Generated from the translation catalogues by scripts/po-tables.py; do not edit.\n'
            'window.sumbeePageTexts = ' + json.dumps(languages, ensure_ascii=False, sort_keys=True, indent=1) + ';\n'
            '// The program\'s languages with texts, in the order its tables list them.\n'
            'window.sumbeePageLanguages = ' + json.dumps(['en'] + codes) + ';\n')
    with open(output, 'w', encoding='utf-8') as out:
        out.write(text)


def main():
    if sys.argv[1] == '--page':
        scripts = [a for a in sys.argv[3:] if a.endswith('.js')]
        page_texts(sys.argv[2], scripts, [a for a in sys.argv[3:] if not a.endswith('.js')])
        return
    output = sys.argv[1]
    lines = [
        '// Generated from the translation catalogues by scripts/po-tables.py; do not edit.',
        '#include "platform/system/TranslationTables.h"',
        '',
        '#pragma GCC diagnostic ignored "-Wparentheses"',
        '',
        'namespace {',
    ]
    catalogues = []
    for path in sorted(sys.argv[2:]):
        code = os.path.splitext(os.path.basename(path))[0]
        ident = re.sub(r'[^A-Za-z0-9]', '_', code)
        header, entries = parse_po(path)
        entries = [e for e, where in zip(entries, parse_po.sources) if shown_by_program(where)]
        language = header.get('Language', '')
        if language != code:
            raise SystemExit('%s: its Language header says "%s"' % (path, language))
        plural_forms = header.get('Plural-Forms', '')
        match = re.match(r'nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?);?\s*$', plural_forms)
        if not match:
            raise SystemExit('%s: no Plural-Forms header' % path)
        count, expression = int(match.group(1)), match.group(2)
        if not re.fullmatch(r'[n0-9\s()?:<>=!&|%+*/-]+', expression):
            raise SystemExit('%s: Plural-Forms is not a plain expression of n' % path)
        kept = []
        for ctxt, msgid, plural, forms, fuzzy in entries:
            if fuzzy or not all(forms):
                continue
            key = msgid if ctxt is None else ctxt + '\x04' + msgid
            kept.append((key, forms))
        kept.sort(key=lambda item: item[0].encode('utf-8'))
        lines.append('')
        lines.append('int Plural_%s([[maybe_unused]] unsigned long n) { return static_cast<int>(%s); }' %
                     (ident, expression))
        for index, (_, forms) in enumerate(kept):
            lines.append('const char* const Forms_%s_%d[] = {%s};' % (ident, index, ', '.join(c_string(f) for f in forms)))
        lines.append('const TranslationEntry Entries_%s[] = {' % ident)
        for index, (key, forms) in enumerate(kept):
            lines.append('    {%s, Forms_%s_%d, %d},' % (c_string(key), ident, index, len(forms)))
        lines.append('};')
        catalogues.append('    {%s, Entries_%s, %d, %d, Plural_%s},' % (c_string(code), ident, len(kept), count, ident))
    lines.append('')
    lines.append('}  // namespace')
    lines.append('')
    lines.append('const TranslationCatalogue TranslationCatalogues[] = {')
    lines.extend(catalogues or ['    {nullptr, nullptr, 0, 0, nullptr},'])
    lines.append('};')
    lines.append('const int TranslationCatalogueCount = %d;' % len(catalogues))
    text = '\n'.join(lines) + '\n'
    try:
        with open(output, encoding='utf-8') as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, 'w', encoding='utf-8') as out:
        out.write(text)


if __name__ == '__main__':
    main()
