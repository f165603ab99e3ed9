# rw_library(NAME DIR...): a static library of every source under the given folders, programs' own
# folders left out.
function(rw_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
    # A folder named "program" holds a program's own sources, built apart from the library.
    list(FILTER sources EXCLUDE REGEX "/program/")
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
endfunction()
