#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the family's page (two children: a made-up month of practice and a
# first few answers) and the class's page (thirty tablets' made-up exports)
# in every language, on a phone 390 pixels wide and on a desktop 1280 wide,
# into DIR as family-LANG-phone.png, class-LANG-desktop.png and so on,
# reduced to a palette of colours with pngquant (about a third of
# chromium's size, each under 150 KB), and copies them into
# docs/screenshots/: the English ones without their language
# (family-phone.png and so on), the others as they are named in DIR.
# Needs chromium and pngquant.
#
#   scripts/class-screenshots.sh [SUMBEE [DIR]]   (default: build-test/sumbee, class-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-test/sumbee}")
out=${2:-class-shots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy that is not installed keeps its files beside itself.
cp "$program" "$work/sumbee"
echo quit | "$work/sumbee" --headless --script - >/dev/null
python3 scripts/report-demo-history.py "$work/Shistory.sqlite"
"$work/sumbee" --rename-child 1 Olek >/dev/null
"$work/sumbee" --add-child Ганна --picture 2 >/dev/null
printf '\000%s\000\000' 11111 >"$work/Sconf-2.dat"
printf 'tap 117 236\ntap 213 273\ntap 117 236\nquit\n' |
    "$work/sumbee" --headless --script - --shots "$work" --child Ганна >/dev/null

# Thirty tablets: most children named on their tablet, a few still "Child 1".
python3 - "$work" <<'PY'
import random, sys, time
random.seed(31)
names = ['Ada', 'Ben', 'Chloé', 'Dawid', 'Emil', 'Fatima', 'Gül', 'Hugo', 'Iris', 'Jonas', 'Kateryna', 'Luca',
         'Mia', 'Noah', 'Olga', 'Pau', 'Quentin', 'Rosa', 'Sami', 'Tom', 'Uma', 'Vera', 'Wiktor', 'Xenia',
         'Yusuf', 'Zoë', 'Child 1', 'Child 1', 'Child 1', 'Anne-Marie']
header = ('child,child_key,answered_at_utc,utc_offset_minutes,session,practice,quiz,mode,level,pictures,operand1,'
          'operator,operand2,operand3,correct_answer,answer_given,right,try,milliseconds,answer_as_typed,'
          'digits_missing\r\n')
now = int(time.time() * 1000)
hard = {(7, 8), (8, 7), (6, 9), (9, 6), (8, 5), (13, 6)}
for device, name in enumerate(names):
    skill = random.uniform(0.86, 0.99)
    device_id = '%032x' % random.getrandbits(128)
    rows = []
    count = random.randint(150, 900)
    at = now - 40 * 86400000
    for _ in range(count):
        at += random.randint(1, 2 * 40 * 86400000 // count)
        if at > now:
            break
        add = random.random() < 0.6
        a, b = random.randint(0, 9), random.randint(0, 9)
        if not add and b > a:
            a, b = b, a
        expected = a + b if add else a - b
        right = random.random() < (skill - (0.4 if (a, b) in hard else 0) - (0.1 if a + b > 10 else 0))
        given = expected if right else expected + random.choice((-1, 1, 10))
        stamp = time.strftime('%Y-%m-%dT%H:%M:%S', time.gmtime(at / 1000)) + '.%03dZ' % (at % 1000)
        rows.append(f'{name},{device_id}-1,{stamp},60,1,practice,,{"Add" if add else "Sub"},'
                    f'{1 + int(skill * 5)},,{a},{"+" if add else "-"},{b},,{expected},{given},{int(right)},1,'
                    f'{random.randint(900, 9000)},{given},0\r\n')
    open(f'{sys.argv[1]}/tablet{device + 1:02d}.csv', 'w', newline='').write(header + ''.join(rows))
PY

for lang in en de es fr it nl pl pt_BR uk; do
    LANGUAGE=$lang "$work/sumbee" --report "$work/family-$lang.html"
    LANGUAGE=$lang "$work/sumbee" --class-report "$work/class-$lang.html" "$work"/tablet*.csv
    for page in family class; do
        chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=390,3400 \
            --screenshot="$out/$page-$lang-phone.png" "$work/$page-$lang.html" 2>/dev/null
        chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1280,2900 \
            --screenshot="$out/$page-$lang-desktop.png" "$work/$page-$lang.html" 2>/dev/null
        for width in phone desktop; do
            pngquant --force --quality 70-95 --speed 1 --strip --output "$out/$page-$lang-$width.png" \
                "$out/$page-$lang-$width.png"
            [ "$lang" = en ] || cp "$out/$page-$lang-$width.png" docs/screenshots/
        done
    done
done
for picture in family-en-phone family-en-desktop class-en-phone class-en-desktop; do
    cp "$out/$picture.png" "docs/screenshots/${picture/-en/}.png"
done
echo "the pictures are in $out/ and docs/screenshots/"
