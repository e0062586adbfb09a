# Generates the record model from its schema at build time, into the build tree (never committed):
#   tavrin_record_model(TARGET tavrin_serializer_base PART base OUT <dir> SCHEMAS a.schema b.schema ...
#                       [MODEL <routines class>] [REGISTER <registration function>])
# PART base gives the record classes and their registration, PART model the routines; a test model names its own
# routines class and registration so it can sit beside the real one. The generator rewrites only
# files whose bytes change, and its output depends on nothing but the schema, so rebuilds hit the compiler cache.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TAVRIN_RECORD_GENERATOR ${CMAKE_SOURCE_DIR}/serializer/codegen/generate_records.py)

function(tavrin_record_model)
  cmake_parse_arguments(ARG "" "TARGET;PART;OUT;MODEL;REGISTER" "SCHEMAS" ${ARGN})
  set(command ${Python3_EXECUTABLE} ${TAVRIN_RECORD_GENERATOR} --out ${ARG_OUT} --part ${ARG_PART})
  if(ARG_MODEL)
    list(APPEND command --model ${ARG_MODEL})
  endif()
  if(ARG_REGISTER)
    list(APPEND command --register ${ARG_REGISTER})
  endif()
  # The file list follows from the schema, so a schema change reconfigures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_SCHEMAS} ${TAVRIN_RECORD_GENERATOR})
  execute_process(COMMAND ${command} --list ${ARG_SCHEMAS}
    OUTPUT_VARIABLE listed ERROR_VARIABLE problems RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The record schema is wrong:\n${problems}")
  endif()
  string(STRIP "${listed}" listed)
  string(REPLACE "\n" ";" outputs "${listed}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${command} ${ARG_SCHEMAS}
    DEPENDS ${ARG_SCHEMAS} ${TAVRIN_RECORD_GENERATOR}
    COMMENT "Generating the record model (${ARG_PART}) for ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${outputs})
  get_target_property(kind ${ARG_TARGET} TYPE)
  if(kind STREQUAL "EXECUTABLE")
    target_include_directories(${ARG_TARGET} PRIVATE ${ARG_OUT})
  else()
    target_include_directories(${ARG_TARGET} PUBLIC ${ARG_OUT})
    # The model's generated sources are the heaviest of the tree, each a unit's worth on its own: batched, they would
    # make one unit the last job of a cold build.
    set_source_files_properties(${outputs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
