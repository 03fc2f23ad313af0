# Installs the build into a scratch prefix, checks that exactly the expected
# files are there, then configures, builds and runs a host outside the tree
# against the installation alone.
#   cmake -DBUILD=... -DPREFIX=... -DSOURCE=... -DEXPECTED=... [-DFLAGS=...] -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}/install
  OUTPUT_QUIET RESULT_VARIABLE code)
if(code)
  message(FATAL_ERROR "install failed (${code})")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX}/install ${PREFIX}/install/*)
list(SORT installed)
if(NOT installed STREQUAL EXPECTED)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${EXPECTED})
  set(missing ${EXPECTED})
  list(REMOVE_ITEM missing ${installed})
  message(FATAL_ERROR "installed files differ\n  not expected: ${extra}\n  missing: ${missing}")
endif()

# No installed file may point into the build or the source tree.
foreach(file ${installed})
  if(file MATCHES "\\.(h|cmake)$")
    file(READ ${PREFIX}/install/${file} text)
    string(FIND "${text}" "${BUILD}" inBuild)
    string(FIND "${text}" "${SOURCE}" inSource)
    if(NOT inBuild EQUAL -1 OR NOT inSource EQUAL -1)
      message(FATAL_ERROR "${file} names a folder of the build or the source tree")
    endif()
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/install/host -B ${PREFIX}/host -G Ninja
    -DCMAKE_PREFIX_PATH=${PREFIX}/install "-DCMAKE_CXX_FLAGS=${FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE code)
if(code)
  message(FATAL_ERROR "configuring the host failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${PREFIX}/host
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE code)
if(code)
  message(FATAL_ERROR "building the host failed:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${PREFIX}/host/install_host
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
set(want "init 0x00000000\ndispatcher 0x00000000 query 0x00020001\ntessel beside the library\nostrel beside the library\nframeworks ${PREFIX}/install/${LIBDIR}\n")
if(code OR NOT out STREQUAL want)
  message(FATAL_ERROR "the host answered (exit ${code}):\n${out}${err}\nnot:\n${want}")
endif()
