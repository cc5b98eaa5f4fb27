"""Generator of the sample product database and its companion fixtures.

The data are built from the tables and numeric recipes in this package as a
list of records (see records.py); writer.py turns them into the source text
that zvdtool compiles into .zvd/.wlx files at build time.
"""
