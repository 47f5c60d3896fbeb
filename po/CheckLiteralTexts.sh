#!/bin/sh
# Fails when a source file holds a Japanese string literal that is not given to Tr, TrCount, Untranslated, UiTr,
# TrContext or UiTrContext (a context, which no player reads, counts as given too): a text the player would read
# in Japanese whatever the language. A text that is the same in every language (the 言語 / Language menu, a font's
# name) is marked SameInEveryLanguage("…").
#   CheckLiteralTexts.sh SOURCE...
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
extract() {
  xgettext --from-code=UTF-8 --language=C++ --no-wrap "$@"
}
# Each string as "file:line<TAB>text", one line per place it is written, and a text's context the same way; a
# text written over several source lines is joined.
places() {
  awk '
    /^#: / { for (i = 2; i <= NF; i++) where[++count] = $i; next }
    /^msgctxt / { context = substr($0, 10, length($0) - 10); next }
    /^msgid / { text = substr($0, 8, length($0) - 8); reading = 1; next }
    /^msgid_plural / { reading = 0; next }
    /^"/ && reading { text = text substr($0, 2, length($0) - 2); next }
    /^msgstr/ {
      for (i = 1; i <= count; i++) {
        print where[i] "\t" text
        if (context != "") print where[i] "\t" context
      }
      count = 0; reading = 0; context = ""
    }
  ' "$1" | sort -u
}
# Every string (its warnings about texts that are not meant for translators are of no use here).
extract --extract-all --output="$work/all.pot" "$@" 2>/dev/null
extract --keyword= --keyword=Tr --keyword=TrCount:1,2 --keyword=TrCount:2 --keyword=Untranslated --keyword=UiTr \
  --keyword=TrContext:1c,2 --keyword=UiTrContext:1c,2 --keyword=UntranslatedInContext:1c,2 --keyword=SameInEveryLanguage --output="$work/marked.pot" "$@"
places "$work/all.pot" >"$work/all"
places "$work/marked.pot" >"$work/marked"
# Hiragana, katakana, CJK ideographs and full-width forms.
comm -23 "$work/all" "$work/marked" |
  LC_ALL=C.UTF-8 grep -P '\t.*[\x{3000}-\x{30FF}\x{3400}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF00}-\x{FFEF}]' >"$work/left" || true
if [ -s "$work/left" ]; then
  echo "Japanese texts outside Tr, UiTr and Untranslated (the player reads them in every language):" >&2
  cat "$work/left" >&2
  exit 1
fi
