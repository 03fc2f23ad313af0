# Installs the build into a scratch prefix, checks that exactly the expected
# files are there, then configures, builds and runs a host outside the tree
# against the installation alone.
#   cmake -DBUILD=... -DPREFIX=... -DSOURCE=... -DEXPECTED=... -DNM=... [-DFLAGS=...] -P install_test.cmake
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

# The installed headers declare exactly what the library exports: every
# function they declare at namespace scope is marked exported, the host takes
# the address of each (so it links only when each is exported), and the
# library's dynamic table holds those and no other.
set(declared "")
foreach(file ${installed})
  if(NOT file MATCHES "\\.h$" OR file MATCHES "/platform/")
    continue()
  endif()
  file(STRINGS ${PREFIX}/install/${file} lines REGEX "^[A-Za-z_].*\\(")
  foreach(line ${lines})
    if(line MATCHES "^MORANE_API [^(]*[ *&]([A-Za-z_][A-Za-z0-9_]*)\\(")
      list(APPEND declared ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "^(constexpr|inline|static_assert|template|struct|class|enum|namespace|using|typedef|[A-Z_0-9]+\\()")
      message(FATAL_ERROR "${file} declares a function that is not exported: ${line}")
    endif()
  endforeach()
endforeach()
list(SORT declared)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${PREFIX}/host/install_host --exports
  OUTPUT_VARIABLE out RESULT_VARIABLE code)
if(code)
  message(FATAL_ERROR "the host's exports failed (exit ${code}):\n${out}")
endif()
string(REGEX REPLACE "[^\n]*::" "" out "${out}")
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" taken "${out}")
list(SORT taken)

file(GLOB library ${PREFIX}/install/${LIBDIR}/libmorane.so.*.*)
execute_process(COMMAND ${NM} -D --defined-only -C ${library}
  OUTPUT_VARIABLE out RESULT_VARIABLE code)
if(code)
  message(FATAL_ERROR "${NM} failed on ${library}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(exported "")
foreach(line ${lines})
  if(line MATCHES " [TW] ([^(]*::)?([A-Za-z_][A-Za-z0-9_]*)\\(")
    list(APPEND exported ${CMAKE_MATCH_2})
  endif()
endforeach()
list(SORT exported)
if(NOT declared STREQUAL exported OR NOT taken STREQUAL declared)
  message(FATAL_ERROR "declared, taken and exported functions differ\n  declared: ${declared}\n  taken: ${taken}\n  exported: ${exported}")
endif()

# A first host's walk through the entry points, from the factory to teardown;
# what its commands keep goes to a home of its own.
file(MAKE_DIRECTORY ${PREFIX}/home)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH HOME=${PREFIX}/home
    XDG_CONFIG_HOME=${PREFIX}/home/.config XDG_DATA_HOME=${PREFIX}/home/.local/share
    ${PREFIX}/host/install_host
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
string(JOIN "\n" want
  "init without a factory 0x80004001"
  "init 0x00000000"
  "main-window sink without a service provider 0x80070057"
  "main-window sink 0x00000000"
  "the command target is borrowed: 1 reference"
  "refresh 0x00000000"
  "Enabled 0x00000000 1"
  "Enabled again 0x00000000 0"
  "Visible 0x00000000 1"
  "Checked, not registered 0x00000000 unwritten"
  "refresh 0x00000000"
  "Enabled into 8 bytes 0xffffffff00000001"
  "refresh through the sink 0x00000000"
  "Enabled through the dispatcher 0x00000000 1"
  "Enabled through the sink 0x00000000 0"
  "the host's target is offered 42012 and passes it on"
  "the application is asked to quit"
  "execute 0x00000000"
  "the host's target is offered 65535 and passes it on"
  "execute an unknown id 0x00020001"
  "view sink without panes 0x00000001"
  "the view sink enables pane 15"
  "view sink 0x00000000"
  "every command refreshed (376 succeeded) and executed"
  "pointer, key and view event taken"
  "disconnect 0x00000000"
  "terminate 0x00000000"
  "references left: 1 1 1 1 1 1 1 1"
  "tessel beside the library"
  "ostrel beside the library"
  "frameworks ${PREFIX}/install/${LIBDIR}\n")
if(code OR NOT out STREQUAL want)
  message(FATAL_ERROR "the host answered (exit ${code}):\n${out}${err}\nnot:\n${want}")
endif()
