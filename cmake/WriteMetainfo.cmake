# Writes the AppStream data from its template: with a public address, the homepage link and the screenshots at
# <address>/screenshots/; without one, the part of the template that needs it is left out, so that no address is
# ever made up. The build runs it, and the installation test runs it once more the other way.
#   cmake -DTEMPLATE=<file.xml.in> -DOUTPUT=<file.xml> -DADDRESS=<https://...|empty> -P WriteMetainfo.cmake
file(READ ${TEMPLATE} text)
set(begin "  <!-- with the public address -->\n")
set(end "  <!-- end of what needs the public address -->\n")
string(FIND "${text}" "${begin}" begin_at)
string(FIND "${text}" "${end}" end_at)
if(begin_at LESS 0 OR end_at LESS begin_at)
  message(FATAL_ERROR "${TEMPLATE} does not mark what needs the public address")
endif()
string(LENGTH "${begin}" begin_length)
string(LENGTH "${end}" end_length)
string(SUBSTRING "${text}" 0 ${begin_at} before)
math(EXPR inner_at "${begin_at} + ${begin_length}")
math(EXPR inner_length "${end_at} - ${inner_at}")
string(SUBSTRING "${text}" ${inner_at} ${inner_length} inner)
math(EXPR after_at "${end_at} + ${end_length}")
string(SUBSTRING "${text}" ${after_at} -1 after)

# One spelling of the address whether it was given with a trailing slash or not.
string(REGEX REPLACE "/+$" "" VELMORA_PUBLIC_ADDRESS "${ADDRESS}")
if(VELMORA_PUBLIC_ADDRESS)
  string(CONFIGURE "${inner}" inner @ONLY)
else()
  set(inner "")
endif()
file(WRITE ${OUTPUT}.new "${before}${inner}${after}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
