# Writes, for a host interface, a class that answers every one of its
# operations with nothing: null, 0, false or an empty value, E_NOTIMPL for a
# result code, out-pointers set to null. It is what a first host may answer
# for the operations it does not need; the host derives from it and
# overrides the few it does. Read from the installed header, so the class
# follows the interface as it is installed.
#   quiet_class(HEADER INTERFACE CLASS OUT)  appends the class text to OUT
function(quiet_class header interface class out)
  file(READ ${header} text)
  string(FIND "${text}" "\nstruct ${interface} : " start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${header} has no struct ${interface}")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n};" end)
  string(SUBSTRING "${text}" 0 ${end} text)
  # One declaration a line: comments dropped, the rest joined and cut at ';'.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  string(REPLACE ";" "\n" text "${text}")
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/quiet-${interface}.txt)
  file(WRITE ${scratch} "${text}\n")
  file(STRINGS ${scratch} declarations)

  set(body "")
  set(count 0)
  foreach(declaration IN LISTS declarations)
    if(NOT declaration MATCHES "virtual (.*) = 0 *$")
      continue()
    endif()
    set(signature "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^ +| +$" "" signature "${signature}")
    if(NOT signature MATCHES "^(.*[ *&])([A-Za-z_][A-Za-z0-9_]*) ?\\((.*)\\)$")
      message(FATAL_ERROR "${interface}: cannot read '${signature}'")
    endif()
    set(result "${CMAKE_MATCH_1}")
    set(parameters "${CMAKE_MATCH_3}")
    string(STRIP "${result}" result)
    set(statements "")
    # Out-pointers: interfaces, pointers and strings handed out.
    string(REGEX MATCHALL "(\\*\\*|BSTR\\*) ?[A-Za-z_][A-Za-z0-9_]*" outs "${parameters}")
    foreach(o IN LISTS outs)
      string(REGEX REPLACE "^.*[* ]([A-Za-z_][A-Za-z0-9_]*)$" "\\1" name "${o}")
      string(APPEND statements " if (${name}) *${name} = nullptr;")
    endforeach()
    if(result STREQUAL "void")
    elseif(result STREQUAL "HRESULT")
      string(APPEND statements " return E_NOTIMPL;")
    else()
      string(APPEND statements " return {};")
    endif()
    string(APPEND body "    ${signature} override {${statements} }\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${interface}: no operations found")
  endif()
  set(${out} "${${out}}// ${interface}: ${count} operations.
struct ${class} : ${interface} {
${body}};

" PARENT_SCOPE)
endfunction()
