# Compiles and links as Debian builds its packages: the flags of dpkg-buildflags with every hardening feature (the
# stack protector, fortified C library calls, a relocation table made read-only and bound at start). Debian's
# compiler makes position-independent programs already. The sanitizer and fuzz builds go without: they are never
# shipped, and fortified calls need the optimisation the sanitizer build leaves out.
if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  set(velmora_debian_flags OFF)
else()
  set(velmora_debian_flags ON)
endif()
option(VELMORA_DEBIAN_BUILD_FLAGS "Compile and link with the hardening flags of dpkg-buildflags" ${velmora_debian_flags})

if(VELMORA_DEBIAN_BUILD_FLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  # The source paths are kept as they are: the prefix maps would put the folder's name into every command line, so
  # the compiler cache could no longer share objects between checkouts, and a debugger would lose the sources.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE velmora_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# Called at the top of the folders whose programs the package ships (src/, tools/): the flags go before the build
# type's own, so that a preset's optimisation and debug level (-O2 -g1) still decide. The tests, benchmarks and
# fuzz targets are never shipped and keep the plain flags, which the compiler cache shares between checkouts.
macro(velmora_use_debian_build_flags)
  if(VELMORA_DEBIAN_BUILD_FLAGS)
    string(APPEND CMAKE_CXX_FLAGS " ${velmora_CPPFLAGS} ${velmora_CXXFLAGS}")
    foreach(linked EXE SHARED MODULE)
      string(APPEND CMAKE_${linked}_LINKER_FLAGS " ${velmora_LDFLAGS}")
    endforeach()
  endif()
endmacro()
