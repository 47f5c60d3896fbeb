#!/bin/sh
# Fails unless the catalogue CATALOGUE.po translates every text of the template TEMPLATE.pot (none missing, left
# empty or marked fuzzy), keeps no text the template no longer has, and each translation has exactly the
# placeholders ({floors}) of its Japanese text.
#   CheckCatalogue.sh CATALOGUE.po TEMPLATE.pot
set -eu
catalogue=$1
template=$2
status=0

# Every text of the template, translated and not fuzzy.
msgcmp "$catalogue" "$template" || status=1
# Every text of the catalogue, still in the template (its own entries counted whether translated or not).
if ! stale=$(msgcmp --use-untranslated --use-fuzzy "$template" "$catalogue" 2>&1); then
  printf "%s\n(these texts are no longer in the code)\n" "$stale" >&2
  status=1
fi
if grep -q '^#~' "$catalogue"; then
  echo "$catalogue: remove the obsolete entries (#~)" >&2
  status=1
fi
# The placeholders of each translation against its text's (for plural forms, against the form's source). The date
# frame's {monthName} is its {month} written as the month's name.
msgexec --input="$catalogue" sh -c '
  [ -z "${MSGEXEC_MSGID:-}" ] && exit 0
  source=$MSGEXEC_MSGID
  if [ -n "${MSGEXEC_PLURAL_FORM:-}" ] && [ "$MSGEXEC_PLURAL_FORM" != 0 ]; then source=${MSGEXEC_MSGID_PLURAL:-$source}; fi
  wanted=$(printf "%s" "$source" | grep -o "{[A-Za-z]*}" | sort | tr "\n" " ")
  found=$(grep -o "{[A-Za-z]*}" | sed "s/{monthName}/{month}/" | sort | tr "\n" " ")
  [ "$wanted" = "$found" ] && exit 0
  printf "%s: the translation of \"%s\" has placeholders %s, the text %s\n" "$0" "$source" "[$found]" "[$wanted]" >&2
  exit 1
' "$catalogue" >/dev/null || status=1
exit $status
