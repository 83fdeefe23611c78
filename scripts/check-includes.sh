#!/usr/bin/env bash
# Includes point down: Application over the domain records (JSONStruct/) over Protocol over Private over
# include; among the records, AccessControlParameters builds on DeviceNative. Prints every include line
# that points up and fails when there is one. A lower layer that needs a higher one declares what it
# needs and lets the higher one define it.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
while read -r folder above; do
  if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)" "$folder"; then
    echo "^ $folder includes from above it: $above" >&2
    status=1
  fi
done <<'LAYERS'
include Private/|Protocol/|JSONStruct/|Application/
Private Protocol/|JSONStruct/|Application/
Protocol JSONStruct/|Application/
JSONStruct Application/
JSONStruct/DeviceNative JSONStruct/AccessControlParameters/
LAYERS
exit $status
