#!/usr/bin/env bash
# Produces every document of every fixture client (tests/fixtures/*.txt) as a
# preparer would: the answers typed, the party lists joined, the documents
# assembled, then converted to PDF by LibreOffice, into BUILD_DIR/documents.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/scrivix-cli"
out="$build/documents"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for fixture in tests/fixtures/*.txt; do
    client=$(basename "$fixture" .txt)
    "$cli" import "$fixture" "$work/$client.scx"
    pages=$(sed -n 's/^\[page \([0-9]*\)\][[:space:]]*$/\1/p' "$fixture")
    for page in $pages; do
        "$cli" join "$work/$client.scx" "$page" > /dev/null
    done
    # shellcheck disable=SC2086 # one argument a page
    "$cli" assemble "$work/$client.scx" $pages --outdir "$work/rtf" --convert pdf
done
mv "$work"/rtf/*.pdf "$out"/
echo "The documents are in $out:"
ls -1 "$out"
