#!/usr/bin/env bash
# The development node keeps the network node's contract: "-C" in a data folder of its own writes
# the ready phrase and serves the local API on 127.0.0.1 at local.conf's primary port, "-q getToken"
# prints the token that the API takes in "X-ZT1-Auth" (a request without it is refused), and a room
# whose "devNode" says "assign" "never" keeps its network waiting for an address.
# Usage: dev_node_contract.sh PATH/TO/orvo-network_x64.exe
set -euo pipefail
export LC_ALL=C
node="$1"
data="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$data"
}
trap cleanup EXIT
fail() { echo "dev_node_contract: $*"; [ -f "$data/stderr" ] && cat "$data/stderr"; exit 1; }

export ORVO_DATA_DIR="$data"
folder="$data/program-data/ZeroTier/One"
mkdir -p "$folder"
# A free port: bash opens no listener, so probe upwards from a random start. The start lies below
# the range the system hands out for port 0, where the tests running beside this one listen and
# connect, so none of them takes the port between the probe and the node's start.
low=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
port=$((10000 + RANDOM % (low - 12000)))
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
printf '{"settings":{"primaryPort":%d,"forceTcpRelay":false},"devNode":{"assign":"never","ownerPeer":"f00dfeed42"}}' \
    "$port" >"$folder/local.conf"

# One HTTP request to the node; prints the status code and then the body (read by its length: the
# server may keep the connection open).
request() { # METHOD PATH [TOKEN]
    local head="$1 $2 HTTP/1.1\r\nHost: 127.0.0.1:$port\r\nConnection: close\r\nContent-Length: 0\r\n"
    [ $# -ge 3 ] && head+="X-ZT1-Auth: $3\r\n"
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf "$head\r\n" >&3
    local line length=0 body=""
    IFS= read -r -t 10 line <&3 || fail "no answer to $1 $2"
    printf '%s\n' "$(cut -d' ' -f2 <<<"$line")"
    while IFS= read -r -t 10 line <&3; do
        line="${line%$'\r'}"
        [ -z "$line" ] && break
        case "${line,,}" in content-length:*) length="${line#*: }" ;; esac
    done
    [ "$length" -gt 0 ] && IFS= read -r -t 10 -N "$length" body <&3
    exec 3<&-
    printf '%s\n' "$body"
}

"$node" -C 2>"$data/stderr" &
pid=$!
for _ in $(seq 1 200); do
    grep -q "Starting Control Plane..." "$data/stderr" && break
    kill -0 "$pid" 2>/dev/null || fail "the node ended before it was ready"
    sleep 0.05
done
grep -q "Starting Control Plane..." "$data/stderr" || fail "no ready phrase within 10 s"

token="$("$node" -q getToken)" || fail "-q getToken failed"
[ -n "$token" ] || fail "-q getToken printed no token"

answer="$(request GET /status "$token")"
[ "$(head -n1 <<<"$answer")" = 200 ] || fail "/status with the token: $answer"
grep -q '"address":"[0-9a-f]\{10\}"' <<<"$answer" || fail "/status has no node address: $answer"
[ "$(request GET /status | head -n1)" = 401 ] || fail "/status without the token was not refused"
[ "$(request GET /status wrong | head -n1)" = 401 ] || fail "/status with a wrong token was not refused"

[ "$(request POST /network/8056c2e21c000001 "$token" | head -n1)" = 200 ] || fail "the join was refused"
for _ in 1 2 3 4 5; do
    answer="$(request GET /network "$token")"
    grep -q '"status":"REQUESTING_CONFIGURATION"' <<<"$answer" || fail "an unassigned network came up: $answer"
    grep -q '"assignedAddresses":\[\]' <<<"$answer" || fail "an unassigned network has addresses: $answer"
done
answer="$(request GET /peer "$token")"
grep -q '"address":"f00dfeed42"' <<<"$answer" || fail "the owner is no peer: $answer"
[ "$("$node" -D >/dev/null; echo $?)" = 0 ] || fail "-D failed"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "dev_node_contract: the development node keeps the contract on port $port"
