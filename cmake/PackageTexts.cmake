# Writes one of the texts the Debian package carries, from the repository's
# own sources, at build time:
#   cmake -DFORM=debian-changelog -DCHANGELOG=CHANGELOG.md -DPACKAGE=tovrisk
#         -DMAINTAINER="Name <address>" -DOUTPUT=changelog -P PackageTexts.cmake
#   cmake -DFORM=metainfo -DCHANGELOG=CHANGELOG.md -DTEMPLATE=x.metainfo.xml.in
#         -DAPP_ID=org.example.App -DOUTPUT=x.metainfo.xml -P PackageTexts.cmake
#   cmake -DFORM=copyright -DLICENSE=LICENSE -DPACKAGE=tovrisk
#         -DMAINTAINER="Name <address>" -DOUTPUT=copyright -P PackageTexts.cmake
# The Debian changelog is the syntax dpkg-parsechangelog reads, each release
# of CHANGELOG.md one entry; the metainfo's @TOVRISK_RELEASES@ become its
# <release> elements; the copyright file is the machine-readable format with
# LICENSE's holder, year and text.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

# The lines of TEXT (without placeholders' effects) wrapped at WIDTH columns,
# the first after FIRST, the others after REST.
function(wrap text width first rest out)
    string(REPLACE " " ";" words "${text}")
    set(result)
    set(line "${first}")
    set(line_empty TRUE)
    foreach(word IN LISTS words)
        if(word STREQUAL "")
            continue()
        endif()
        string(LENGTH "${line} ${word}" length)
        if(line_empty)
            string(APPEND line "${word}")
            set(line_empty FALSE)
        elseif(length GREATER width)
            string(APPEND result "${line}\n")
            set(line "${rest}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND result "${line}\n")
    tovrisk_changelog_text("${result}" result)
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(xml_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A date as RFC 5322 writes it, for the changelog's trailer lines.
function(rfc5322_date date days out)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    # 1970-01-01 was a Thursday.
    math(EXPR weekday "(${days} % 7 + 11) % 7")
    math(EXPR month_index "${month} - 1")
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(debian_changelog)
    tovrisk_read_changelog("${CHANGELOG}" log)
    set(text)
    foreach(version IN LISTS log_VERSIONS)
        string(APPEND text "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
        foreach(item IN LISTS log_ITEMS_${version})
            wrap("${item}" 78 "  * " "    " lines)
            string(APPEND text "${lines}")
        endforeach()
        rfc5322_date(${log_DATE_${version}} ${log_DAYS_${version}} date)
        string(APPEND text "\n -- ${MAINTAINER}  ${date}\n\n")
    endforeach()
    string(REGEX REPLACE "\n\n$" "\n" text "${text}")
    file(WRITE "${OUTPUT}" "${text}")
endfunction()

function(metainfo)
    tovrisk_read_changelog("${CHANGELOG}" log)
    set(releases)
    foreach(version IN LISTS log_VERSIONS)
        string(APPEND releases
               "    <release version=\"${version}\" date=\"${log_DATE_${version}}\">\n"
               "      <description>\n        <ul>\n")
        foreach(item IN LISTS log_ITEMS_${version})
            tovrisk_changelog_text("${item}" item)
            xml_escaped("${item}" item)
            string(APPEND releases "          <li>${item}</li>\n")
        endforeach()
        string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" releases "${releases}")
    file(READ "${TEMPLATE}" template)
    set(TOVRISK_APP_ID "${APP_ID}")
    set(TOVRISK_RELEASES "${releases}")
    string(CONFIGURE "${template}" text @ONLY)
    file(WRITE "${OUTPUT}" "${text}")
endfunction()

function(copyright)
    file(READ "${LICENSE}" license)
    string(REPLACE "\r" "" license "${license}")
    if(NOT license MATCHES "\nCopyright \\(c\\) ([0-9][0-9-]*) ([^\n]+)\n+(.+)$")
        message(FATAL_ERROR "${LICENSE}: no line \"Copyright (c) YEAR HOLDER\" before the licence's text")
    endif()
    set(years "${CMAKE_MATCH_1}")
    set(holder "${CMAKE_MATCH_2}")
    # The licence's text as a field's continuation lines: each indented by a
    # space, an empty line as " .".
    string(STRIP "${CMAKE_MATCH_3}" terms)
    string(REGEX REPLACE "\n\n+" "\n.\n" terms "${terms}")
    string(REPLACE "\n" "\n " terms "${terms}")
    file(WRITE "${OUTPUT}"
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: ${PACKAGE}\n"
         "Upstream-Contact: ${MAINTAINER}\n"
         "\n"
         "Files: *\n"
         "Copyright: ${years} ${holder}\n"
         "License: Expat\n"
         " ${terms}\n")
endfunction()

if(FORM STREQUAL "debian-changelog")
    debian_changelog()
elseif(FORM STREQUAL "metainfo")
    metainfo()
elseif(FORM STREQUAL "copyright")
    copyright()
else()
    message(FATAL_ERROR "PackageTexts.cmake: FORM is debian-changelog, metainfo or copyright")
endif()
