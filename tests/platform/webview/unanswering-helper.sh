#!/bin/sh
# A stand-in for the web view helper that never answers a snapshot: it ignores the request and goes
# on reading or, with VINDEL_TEST_ON_SNAPSHOT=exit, ends there.
echo ready
while read -r cmd rest; do
  case "$cmd" in
    snapshot) [ "$VINDEL_TEST_ON_SNAPSHOT" = exit ] && exit 0 ;;
    quit) exit 0 ;;
  esac
done
