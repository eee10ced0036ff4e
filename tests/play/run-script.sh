#!/bin/sh
# run-script.sh DRIVER SCRIPT FOLDER: plays a script on fresh data. Its shots and answers are left in FOLDER.
# NAME.toml beside NAME.drive, if there is one, holds the script's settings.
set -eu
driver=$1 script=$2 folder=$3

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
exec "$driver" --test --data-dir data --seed 1 --now 2031-03-04T12:00:00Z --settings "${script%.drive}.toml" \
    "$script" >answers.jsonl
