#!/usr/bin/env bash
# Fails when the binding's test program defines a symbol that the inner library defines (a
# function or object of the library proper, not an inline one every user may carry): the
# program would then hold a second copy of the library's code beside libzentrova.so.
# Usage: no_inner_symbols.sh PROGRAM LIBZENTROVA_INTERNAL_A
set -euo pipefail
program=$1 internal=$2
strong() { nm --defined-only "$@" 2>/dev/null | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }
inner=$(strong "$internal")
# The generic folder bodies of the public container interface (and the path rules they use)
# are compiled into both binaries on purpose: a client's container needs them.
interface='^zent::(ICustomContainer::|ccException::|IsSafeContainerPath\(|NormalizeContainerPath\(|CopyContainerFolder\()'
shared=$(comm -12 <(echo "$inner") <(strong "$program") | while read -r s; do
    echo "$s" | c++filt | grep -Eq "$interface" || echo "$s"; done)
if [ -n "$shared" ]; then
    echo "$program defines symbols of the inner library:"
    echo "$shared" | head -20 | c++filt
    exit 1
fi
# The check must have something to compare: the inner library defines the error texts.
echo "$inner" | c++filt | grep 'zent::GetErrorText' >/dev/null || { echo "no symbols read from $internal"; exit 1; }
