# The app finds its assets from where its program stands, so the installed tree may be moved as a whole.

install(TARGETS quillmarsh DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/quillmarsh/assets)
install(FILES cmake/quillmarsh.desktop DESTINATION share/applications)
install(FILES assets/Art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmarsh.svg)
