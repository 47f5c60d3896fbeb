# Builds everything with the sanitizers named in VELMORA_SANITIZE (a list such as "address;undefined"), on top of
# whatever compiler flags the build already has. The first finding stops the program, with a whole stack.
set(VELMORA_SANITIZE "" CACHE STRING "Sanitizers to build with, a list such as address;undefined (empty: none)")

if(VELMORA_SANITIZE)
  list(JOIN VELMORA_SANITIZE "," velmora_sanitizers)
  add_compile_options(-fsanitize=${velmora_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${velmora_sanitizers})
endif()
