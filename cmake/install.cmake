# What a host needs of an installation, and nothing else: the library and the
# two runtime libraries it links, the sibling libraries beside them where the
# loader looks at run time, the headers of the host contract and a CMake
# package. The test host, the host program and the benchmarks stay out.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(MORANE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/morane)
set(MORANE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/morane)

foreach(lib morane zole zsuite)
  set_target_properties(${lib} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    # They find each other, and Qt where the system keeps it.
    INSTALL_RPATH "$ORIGIN")
endforeach()
target_include_directories(zole INTERFACE $<INSTALL_INTERFACE:${MORANE_INSTALL_INCLUDEDIR}>)

install(TARGETS morane zole zsuite EXPORT moraneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${MORANE_INSTALL_INCLUDEDIR})
# The suite's framework folder is the one that holds its runtime library, so
# the siblings go beside it; they are loaded by file name and carry no version.
if(TARGET tessel AND TARGET ostrel)
  install(TARGETS tessel ostrel LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

# The headers a host compiles against: the host interfaces, the entry points,
# and every header of this tree they include, found by following the includes.
function(morane_contract_headers out)
  file(GLOB pending RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/framework/host/*.h)
  list(APPEND pending entry/entry.h platform/suite/zsuite_config.h)
  set(found "")
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST found)
      continue()
    endif()
    list(APPEND found ${header})
    file(STRINGS ${CMAKE_SOURCE_DIR}/${header} lines REGEX "^#include \"")
    get_filename_component(folder ${header} DIRECTORY)
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(EXISTS ${CMAKE_SOURCE_DIR}/${included})
        list(APPEND pending ${included})
      elseif(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/${included})
        list(APPEND pending ${folder}/${included})
      else()
        message(FATAL_ERROR "${header} includes ${included}, which is not in the tree")
      endif()
    endforeach()
  endwhile()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

morane_contract_headers(MORANE_CONTRACT_HEADERS)
foreach(header ${MORANE_CONTRACT_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${MORANE_INSTALL_INCLUDEDIR}/${folder})
endforeach()
# The command list, written at build time; it includes only framework/host/command.h.
install(FILES ${MORANE_COMMAND_LIST} DESTINATION ${MORANE_INSTALL_INCLUDEDIR}/entry)

install(EXPORT moraneTargets NAMESPACE morane:: DESTINATION ${MORANE_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/moraneConfig.cmake.in
  ${CMAKE_BINARY_DIR}/moraneConfig.cmake INSTALL_DESTINATION ${MORANE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/moraneConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/moraneConfig.cmake ${CMAKE_BINARY_DIR}/moraneConfigVersion.cmake
  DESTINATION ${MORANE_INSTALL_CMAKEDIR})

# The files an installation holds, relative to its prefix, for the install test.
set(MORANE_INSTALLED_FILES "")
foreach(lib morane zole zsuite)
  list(APPEND MORANE_INSTALLED_FILES
    ${CMAKE_INSTALL_LIBDIR}/lib${lib}.so
    ${CMAKE_INSTALL_LIBDIR}/lib${lib}.so.${PROJECT_VERSION_MAJOR}
    ${CMAKE_INSTALL_LIBDIR}/lib${lib}.so.${PROJECT_VERSION})
endforeach()
list(APPEND MORANE_INSTALLED_FILES ${CMAKE_INSTALL_LIBDIR}/libtessel.so ${CMAKE_INSTALL_LIBDIR}/libostrel.so)
foreach(header ${MORANE_CONTRACT_HEADERS} entry/commands.h)
  list(APPEND MORANE_INSTALLED_FILES ${MORANE_INSTALL_INCLUDEDIR}/${header})
endforeach()
string(TOLOWER "${CMAKE_BUILD_TYPE}" config)
if(NOT config)
  set(config noconfig)
endif()
list(APPEND MORANE_INSTALLED_FILES
  ${MORANE_INSTALL_CMAKEDIR}/moraneConfig.cmake
  ${MORANE_INSTALL_CMAKEDIR}/moraneConfigVersion.cmake
  ${MORANE_INSTALL_CMAKEDIR}/moraneTargets.cmake
  ${MORANE_INSTALL_CMAKEDIR}/moraneTargets-${config}.cmake)
list(SORT MORANE_INSTALLED_FILES)
