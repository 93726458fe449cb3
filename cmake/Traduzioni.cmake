# The translations: one catalogue a language in translations/, named
# ambivolta_<code>.ts (Qt Linguist's format), read by both toolkits. Italian,
# the program's own language, has none: its texts stand in the code, marked
# with DA_TRADURRE (model/lingua.h) in C++ and QT_TRANSLATE_NOOP in the
# page's scripts. A new file in translations/ is a new language for the
# window, the page, the desktop entry and the metainfo, and for their tests.
#
#   cmake --build build --target update_translations
#
# runs lupdate over the marked sources and updates every catalogue: new texts
# come in unfinished, texts no longer in the code go.

file(GLOB AMBIVOLTA_CATALOGHI CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/ambivolta_*.ts)
set(AMBIVOLTA_LINGUE "")
foreach(_catalogo IN LISTS AMBIVOLTA_CATALOGHI)
  get_filename_component(_nome ${_catalogo} NAME_WE)
  string(REGEX REPLACE "^ambivolta_" "" _codice ${_nome})
  list(APPEND AMBIVOLTA_LINGUE ${_codice})
endforeach()

# The Italian texts of the desktop entry ([it]) and of the metainfo
# (xml:lang="it"), context Desktop, in a header that only lupdate reads:
# the entry and the metainfo stay their one source (assets/desktop), and
# the build adds their translations to them (traduci_voci).
# The window's entry and the lesson's (ambivolta-metodi).
set(_desktop ${PROJECT_SOURCE_DIR}/assets/desktop/it.ambivolta.ambivolta.desktop
             ${PROJECT_SOURCE_DIR}/assets/desktop/it.ambivolta.metodi.desktop)
set(_metainfo ${PROJECT_SOURCE_DIR}/assets/desktop/it.ambivolta.ambivolta.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_desktop} ${_metainfo})
set(_voci "// Made by cmake/Traduzioni.cmake from the desktop entry and the metainfo.\n")
function(_ambivolta_voce testo)
  string(REPLACE "<PV>" ";" testo "${testo}")
  string(REPLACE "\\" "\\\\" testo "${testo}")
  string(REPLACE "\"" "\\\"" testo "${testo}")
  set(_voci "${_voci}DA_TRADURRE(\"Desktop\", \"${testo}\")\n" PARENT_SCOPE)
endfunction()
foreach(_voce IN LISTS _desktop)
  file(READ ${_voce} _testo)
  string(REPLACE ";" "<PV>" _testo "${_testo}")
  string(REGEX MATCHALL "\n[A-Za-z0-9-]+\\[it\\]=[^\n]*" _righe "${_testo}")
  foreach(_riga IN LISTS _righe)
    string(REGEX REPLACE "^\n[^=]*=" "" _valore "${_riga}")
    _ambivolta_voce("${_valore}")
  endforeach()
endforeach()
file(READ ${_metainfo} _testo)
string(REPLACE ";" "<PV>" _testo "${_testo}")
string(REGEX MATCHALL "<[a-z]+ xml:lang=\"it\">[^<]*<" _elementi "${_testo}")
foreach(_elemento IN LISTS _elementi)
  string(REGEX REPLACE "^<[^>]*>([^<]*)<$" "\\1" _valore "${_elemento}")
  string(REGEX REPLACE "[ \t\r\n]+" " " _valore "${_valore}")
  string(STRIP "${_valore}" _valore)
  _ambivolta_voce("${_valore}")
endforeach()
set(AMBIVOLTA_VOCI_DESKTOP ${PROJECT_BINARY_DIR}/traduzioni/voci_desktop.h)
file(WRITE ${AMBIVOLTA_VOCI_DESKTOP}.nuovo "${_voci}")
configure_file(${AMBIVOLTA_VOCI_DESKTOP}.nuovo ${AMBIVOLTA_VOCI_DESKTOP} COPYONLY)

# Every source that holds marked texts.
set(AMBIVOLTA_TESTI_MARCATI
  ${PROJECT_SOURCE_DIR}/model/spiegazione.cpp
  ${PROJECT_SOURCE_DIR}/window/forma.h
  ${PROJECT_SOURCE_DIR}/window/forma.cpp
  ${PROJECT_SOURCE_DIR}/window/web/pagina.js
  ${PROJECT_SOURCE_DIR}/window/web/impacchetta.js
  ${PROJECT_SOURCE_DIR}/verifica/moodle.cpp
  ${PROJECT_SOURCE_DIR}/verifica/uscita.cpp
  ${PROJECT_SOURCE_DIR}/verifica/sbagli.cpp
  ${PROJECT_SOURCE_DIR}/esercizio/web/testi.js
  ${PROJECT_SOURCE_DIR}/lezione/web/testi.js
  ${AMBIVOLTA_VOCI_DESKTOP})
# The test maker's (context Verifica): its core, the desktop program's
# dialog, command line and pages, and the page's form.
foreach(_f verifica.h verifica.cpp lettura.cpp generatore.cpp controllo.cpp passi.cpp documento.h
           metodo.cpp procedimento.cpp
           documento.cpp qt/dialogo.cpp qt/riga_comando.cpp qt/pagine.cpp qt/stampa.cpp web/fogli.js
           web/impacchetta.js)
  list(APPEND AMBIVOLTA_TESTI_MARCATI ${PROJECT_SOURCE_DIR}/verifica/${_f})
endforeach()
# The lesson's (context Metodi): its core.
foreach(_f lezione.cpp schemi.cpp grafici.cpp)
  list(APPEND AMBIVOLTA_TESTI_MARCATI ${PROJECT_SOURCE_DIR}/lezione/${_f})
endforeach()
# The lesson's desktop program (context Metodi).
foreach(_f riga_comando.cpp finestra.cpp sezioni.cpp dispensa.cpp)
  list(APPEND AMBIVOLTA_TESTI_MARCATI ${PROJECT_SOURCE_DIR}/lezione/qt/${_f})
endforeach()
set(AMBIVOLTA_LUPDATE_OPZIONI
  -tr-function-alias QT_TRANSLATE_NOOP+=DA_TRADURRE -locations none -no-obsolete)

# The catalogues built into the Qt target as :/i18n/ambivolta_<code>.qm,
# and the build's check that each one is whole: lupdate runs over the
# sources on a copy of each, and lrelease must find every text of the code
# translated and finished there. A text added to the code without
# update_translations, or left unfinished, stops the build.
function(ambivolta_traduzioni target)
  find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
  # From Qt 6.7 on the call is deferred to the end of the folder unless
  # told otherwise, and its lrelease target is named after the project
  # unless named; here its targets are needed at once, under the name that
  # Qt 6.4 gives them (${target}_lrelease).
  set(_subito "")
  if(Qt6LinguistTools_VERSION VERSION_GREATER_EQUAL 6.7)
    set(_subito IMMEDIATE_CALL LRELEASE_TARGET ${target}_lrelease)
  endif()
  qt_add_translations(${target} ${_subito}
    TS_FILES ${AMBIVOLTA_CATALOGHI}
    SOURCES ${AMBIVOLTA_TESTI_MARCATI}
    LUPDATE_OPTIONS ${AMBIVOLTA_LUPDATE_OPZIONI}
    OUTPUT_TARGETS _risorse)
  # The object library of the built-in catalogues, when Qt makes one.
  foreach(_risorsa IN LISTS _risorse)
    target_link_libraries(${_risorsa} PRIVATE ambivolta_warnings)
  endforeach()
  string(REPLACE ";" "|" _sorgenti "${AMBIVOLTA_TESTI_MARCATI}")
  string(REPLACE ";" "|" _opzioni "${AMBIVOLTA_LUPDATE_OPZIONI}")
  set(_controlli "")
  foreach(_catalogo IN LISTS AMBIVOLTA_CATALOGHI)
    get_filename_component(_nome ${_catalogo} NAME_WE)
    set(_copia ${CMAKE_CURRENT_BINARY_DIR}/controllo_traduzioni/${_nome}.ts)
    add_custom_command(
      OUTPUT ${_copia}.ok
      COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
              -DLRELEASE=$<TARGET_FILE:Qt6::lrelease> -DCATALOGO=${_catalogo} -DCOPIA=${_copia}
              -DSORGENTI=${_sorgenti} -DOPZIONI=${_opzioni}
              -P ${PROJECT_SOURCE_DIR}/cmake/ControllaCatalogo.cmake
      DEPENDS ${_catalogo} ${AMBIVOLTA_TESTI_MARCATI} ${PROJECT_SOURCE_DIR}/cmake/ControllaCatalogo.cmake
      COMMENT "Checking that ${_nome}.ts translates every text"
      VERBATIM)
    list(APPEND _controlli ${_copia}.ok)
  endforeach()
  set(_qm ${AMBIVOLTA_CATALOGHI})
  list(TRANSFORM _qm REPLACE ".*/([^/]*)\\.ts$" "${CMAKE_CURRENT_BINARY_DIR}/\\1.qm")
  set_property(GLOBAL PROPERTY AMBIVOLTA_QM ${_qm})
  add_custom_target(${target}_controllo_traduzioni DEPENDS ${_controlli})
  add_dependencies(${target} ${target}_controllo_traduzioni)
endfunction()
