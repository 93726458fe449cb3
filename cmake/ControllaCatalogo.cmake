# cmake -DLUPDATE=... -DLRELEASE=... -DCATALOGO=translations/ambivolta_xx.ts
#       -DCOPIA=scratch.ts -DSORGENTI=a|b|... -DOPZIONI=o|p|... -P ControllaCatalogo.cmake
#
# Brings a copy of the catalogue up to date with the sources, as
# update_translations would, then builds it with lrelease: every text must be
# translated and finished. Writes COPIA.ok when it is.
string(REPLACE "|" ";" _sorgenti "${SORGENTI}")
string(REPLACE "|" ";" _opzioni "${OPZIONI}")
get_filename_component(_cartella ${COPIA} DIRECTORY)
file(MAKE_DIRECTORY ${_cartella})
file(REMOVE ${COPIA}.ok)
configure_file(${CATALOGO} ${COPIA} COPYONLY)
get_filename_component(_nome ${CATALOGO} NAME)

execute_process(COMMAND ${LUPDATE} ${_opzioni} ${_sorgenti} -ts ${COPIA}
  RESULT_VARIABLE _esito OUTPUT_VARIABLE _uscita ERROR_VARIABLE _uscita)
if(NOT _esito EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${_nome}:\n${_uscita}")
endif()
execute_process(COMMAND ${LRELEASE} ${COPIA} -qm ${COPIA}.qm
  RESULT_VARIABLE _esito OUTPUT_VARIABLE _rapporto ERROR_VARIABLE _rapporto)
if(NOT _esito EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${_nome}:\n${_rapporto}")
endif()

set(_incompiute 0)
set(_mancanti 0)
if(_rapporto MATCHES "([0-9]+) finished and ([0-9]+) unfinished")
  set(_incompiute ${CMAKE_MATCH_2})
else()
  message(FATAL_ERROR "lrelease did not report on ${_nome}:\n${_rapporto}")
endif()
if(_rapporto MATCHES "Ignored ([0-9]+) untranslated")
  set(_mancanti ${CMAKE_MATCH_1})
endif()
if(_incompiute GREATER 0 OR _mancanti GREATER 0)
  # Which ones: the sources of the messages lupdate left unfinished.
  file(READ ${COPIA} _ts)
  string(REPLACE ";" "<PV>" _ts "${_ts}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\""
         _voci "${_ts}")
  set(_elenco "")
  foreach(_voce IN LISTS _voci)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" _testo "${_voce}")
    string(REPLACE "<PV>" ";" _testo "${_testo}")
    string(APPEND _elenco "  \"${_testo}\"\n")
  endforeach()
  message(FATAL_ERROR
    "translations/${_nome}: lrelease reports ${_incompiute} unfinished and ${_mancanti} "
    "untranslated texts:\n${_elenco}${_rapporto}\n"
    "Run `cmake --build build --target update_translations`, then translate and finish them "
    "(Qt Linguist, or by hand in the file).")
endif()
file(TOUCH ${COPIA}.ok)
