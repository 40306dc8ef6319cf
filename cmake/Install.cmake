# What `cmake --install` puts into the prefix. The program finds its fonts from its own place, so
# bin/ and share/ are fixed, and the prefix as a whole may be moved.
block()
    # Checkouts may share their fonts through a link, which would be installed as a link.
    file(REAL_PATH ${VORDA_FETCHED}/fonts fonts)
    set(packages ${VORDA_FETCHED}/interface/node_modules)
    set(licences share/doc/vorda/licences)

    install(TARGETS vorda DESTINATION bin)
    install(DIRECTORY ${fonts}/ DESTINATION share/vorda/fonts
        PATTERN licences EXCLUDE
        PATTERN receipt.tsv EXCLUDE
    )
    install(FILES assets/desktop/vorda.desktop DESTINATION share/applications)
    install(FILES assets/desktop/vorda.svg DESTINATION share/icons/hicolor/scalable/apps)

    # The catalogue says which package, and so which licence, each font has.
    install(FILES assets/fonts.tsv DESTINATION ${licences})
    install(DIRECTORY ${fonts}/licences/ DESTINATION ${licences}/fonts)
    install(FILES ${packages}/@fontsource/poppins/LICENSE
        DESTINATION ${licences} RENAME interface-typeface.txt)
    install(FILES ${packages}/lucide-static/LICENSE
        DESTINATION ${licences} RENAME interface-icons.txt)
endblock()
