#!/bin/sh
# Writes NEWS as a Debian changelog, compressed (gzip -9n): each entry "velmora (<version>) unstable;
# urgency=medium", its items as they are, and the maintainer's signature with the entry's date in RFC 5322 form.
#   sh DebianChangelog.sh NEWS "Name <address>" changelog.gz
set -eu
news=$1
maintainer=$2
output=$3
LC_ALL=C
export LC_ALL

signature=""
plain="$output.plain"
while IFS= read -r line; do
  case $line in
    "Velmora "*" ("*")")
      version=${line#Velmora }
      version=${version%% *}
      when=${line#*(}
      when=${when%)}
      if [ -n "$signature" ]; then printf '\n%s\n\n' "$signature"; fi
      printf 'velmora (%s) unstable; urgency=medium\n\n' "$version"
      signature=" -- $maintainer  $(TZ=UTC0 date -R -d "$when")"
      ;;
    "") ;;
    *) printf '%s\n' "$line" ;;
  esac
done <"$news" >"$plain"
printf '\n%s\n' "$signature" >>"$plain"
gzip -9n <"$plain" >"$output"
rm -f "$plain"
