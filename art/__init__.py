"""The sources of every picture, sound, particle file and font. See README.md in this folder."""
