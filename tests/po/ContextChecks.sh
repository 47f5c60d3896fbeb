#!/bin/sh
# The translation checks see a text's context: a catalogue that translates a text in one of its contexts and not
# in another is incomplete, one that keeps a context the code no longer has is stale, and a Japanese text given to
# TrContext or UiTrContext counts as marked for translation while a bare one still fails.
#   ContextChecks.sh PO_FOLDER
set -eu
po=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
expect() {
  wanted=$1
  what=$2
  shift 2
  if "$@" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$wanted" ]; then
    printf "%s: expected to %s, did %s\n" "$what" "$wanted" "$got" >&2
    cat "$work/out" >&2
    status=1
  fi
}
header='msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: en\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
'
entry() {
  [ -n "$1" ] && printf 'msgctxt "%s"\n' "$1"
  printf 'msgid "%s"\nmsgstr "%s"\n\n' "$2" "$3"
}
{
  printf '%s\n' "$header"
  entry "business button" "営業" ""
  entry "confirmation button" "営業" ""
  entry "" "休業" ""
} >"$work/template.pot"
{
  printf '%s\n' "$header"
  entry "business button" "営業" "Open"
  entry "confirmation button" "営業" "Open"
  entry "" "休業" "Close"
} >"$work/complete.po"
{
  printf '%s\n' "$header"
  entry "business button" "営業" "Open"
  entry "" "営業" "Open"
  entry "" "休業" "Close"
} >"$work/one-context-missing.po"
{
  cat "$work/complete.po"
  entry "status" "休業" "Closed"
} >"$work/stale-context.po"
expect pass "a catalogue with every text in every context" sh "$po/CheckCatalogue.sh" "$work/complete.po" "$work/template.pot"
expect fail "a catalogue lacking one context of a text" \
  sh "$po/CheckCatalogue.sh" "$work/one-context-missing.po" "$work/template.pot"
expect fail "a catalogue keeping a context the code no longer has" \
  sh "$po/CheckCatalogue.sh" "$work/stale-context.po" "$work/template.pot"

cat >"$work/marked.cpp" <<'SOURCE'
void Captions() {
  button->setText(UiTrContext("business button", "営業"));
  caption = TrContext("confirmation button", "{name}を営業", {{"name", name}});
}
SOURCE
cat >"$work/bare.cpp" <<'SOURCE'
void Captions() { button->setText(QString::fromUtf8(Context("business button", "営業"))); }
SOURCE
expect pass "texts given with a context" sh "$po/CheckLiteralTexts.sh" "$work/marked.cpp"
expect fail "a text outside the marks" sh "$po/CheckLiteralTexts.sh" "$work/bare.cpp"
exit $status
