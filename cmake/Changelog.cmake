# Reads CHANGELOG.md: its sections "## VERSION - YYYY-MM-DD", newest first,
# each a list of items "- text" whose further lines are indented. Included by
# the top CMakeLists.txt (the newest version must be the project's) and by
# PackageTexts.cmake (the changelog's other forms).
#
# The texts of the items are kept with their ";", "[" and "]" replaced by
# control characters, so that CMake's lists neither split nor group them;
# tovrisk_changelog_text() gives an item's own text back.

string(ASCII 1 TOVRISK_CHANGELOG_SEMICOLON)
string(ASCII 2 TOVRISK_CHANGELOG_OPEN)
string(ASCII 3 TOVRISK_CHANGELOG_CLOSE)

# The text of an item as written, without Markdown's backticks.
function(tovrisk_changelog_text item out)
    string(REPLACE "${TOVRISK_CHANGELOG_OPEN}" "[" item "${item}")
    string(REPLACE "${TOVRISK_CHANGELOG_CLOSE}" "]" item "${item}")
    string(REPLACE "`" "" item "${item}")
    # Restored last: a ";" in the value would end a list item where it is used.
    string(REPLACE "${TOVRISK_CHANGELOG_SEMICOLON}" ";" item "${item}")
    set(${out} "${item}" PARENT_SCOPE)
endfunction()

# Sets <prefix>_VERSIONS (newest first) and, for each version V,
# <prefix>_DATE_<V> (YYYY-MM-DD), <prefix>_DAYS_<V> (the date's days since
# 1970-01-01) and <prefix>_ITEMS_<V> (its items, in order). Stops with the
# line's number at anything else in a section.
function(tovrisk_read_changelog path prefix)
    file(READ "${path}" text)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE ";" "${TOVRISK_CHANGELOG_SEMICOLON}" text "${text}")
    string(REPLACE "[" "${TOVRISK_CHANGELOG_OPEN}" text "${text}")
    string(REPLACE "]" "${TOVRISK_CHANGELOG_CLOSE}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")

    set(versions)
    set(version)
    set(item)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^## ")
            if(NOT line MATCHES "^## ([0-9]+(\\.[0-9]+)*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
                message(FATAL_ERROR "${path}:${number}: a section is \"## VERSION - YYYY-MM-DD\"")
            endif()
            if(NOT "${version}" STREQUAL "" AND "${items_${version}}" STREQUAL "")
                message(FATAL_ERROR "${path}: version ${version} lists no change")
            endif()
            set(version ${CMAKE_MATCH_1})
            if(version IN_LIST versions)
                message(FATAL_ERROR "${path}:${number}: version ${version} a second time")
            endif()
            list(APPEND versions ${version})
            tovrisk_days_since_epoch(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} days)
            set(date_${version} "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
            set(days_${version} ${days})
            set(items_${version})
        elseif("${version}" STREQUAL "")
            # The title and the introduction above the first section.
        elseif(line MATCHES "^- +(.+)$")
            list(APPEND items_${version} "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  +([^ ].*)$" AND NOT "${items_${version}}" STREQUAL "")
            list(POP_BACK items_${version} item)
            list(APPEND items_${version} "${item} ${CMAKE_MATCH_1}")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${path}:${number}: a section holds items \"- ...\" alone")
        endif()
    endforeach()
    if(NOT versions)
        message(FATAL_ERROR "${path}: no section \"## VERSION - YYYY-MM-DD\"")
    endif()
    if("${items_${version}}" STREQUAL "")
        message(FATAL_ERROR "${path}: version ${version} lists no change")
    endif()

    set(${prefix}_VERSIONS ${versions} PARENT_SCOPE)
    foreach(version IN LISTS versions)
        set(${prefix}_DATE_${version} ${date_${version}} PARENT_SCOPE)
        set(${prefix}_DAYS_${version} ${days_${version}} PARENT_SCOPE)
        set(${prefix}_ITEMS_${version} "${items_${version}}" PARENT_SCOPE)
    endforeach()
endfunction()

# The days from 1970-01-01 to a date of the proleptic Gregorian calendar
# (the civil-from-days algorithm run backwards); stops at a date that does
# not exist.
function(tovrisk_days_since_epoch year month day out)
    # Leading zeros would be read as they are; math() takes them as decimal.
    math(EXPR year "${year}")
    math(EXPR month "${month}")
    math(EXPR day "${day}")
    set(lengths 31 28 31 30 31 30 31 31 30 31 30 31)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
        set(lengths 31 29 31 30 31 30 31 31 30 31 30 31)
    endif()
    if(month LESS 1 OR month GREATER 12)
        message(FATAL_ERROR "CHANGELOG.md: no month ${month} in ${year}")
    endif()
    math(EXPR index "${month} - 1")
    list(GET lengths ${index} length)
    if(day LESS 1 OR day GREATER length)
        message(FATAL_ERROR "CHANGELOG.md: no day ${day} in ${year}-${month}")
    endif()
    # Years that begin in March, so that a leap day ends its year.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()
