# Whether the Debian package carries lintian's overrides
# (assets/debian/lintian-overrides): only for a lintian that knows the tag
# they name (Debian 13's), since an older one (Debian 12's) rejects an
# override of a tag it does not know. Sets AMBIVOLTA_LINTIAN_OVERRIDES;
# included by the packaging and by the installation tests, each in its own
# directory's scope, so it is worked out again for each (no include guard:
# a guarded second include would leave that scope without the variable).

find_program(AMBIVOLTA_LINTIAN_EXPLAIN lintian-explain-tags)
set(AMBIVOLTA_LINTIAN_OVERRIDES OFF)
if(AMBIVOLTA_LINTIAN_EXPLAIN)
  execute_process(COMMAND ${AMBIVOLTA_LINTIAN_EXPLAIN} appstream-metadata-validation-failed
    RESULT_VARIABLE _lintian_sconosciuto OUTPUT_QUIET ERROR_QUIET)
  if(_lintian_sconosciuto EQUAL 0)
    set(AMBIVOLTA_LINTIAN_OVERRIDES ON)
  endif()
endif()
