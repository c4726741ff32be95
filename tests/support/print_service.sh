#!/bin/bash
# A print service of our own for the tests: cupsd with its files in DIR, listening on
# DIR/cups.sock only, the queue "quibtest" (jobs kept in DIR/spool) and nothing else.
#   print_service.sh start DIR    starts it and waits until it answers
#   print_service.sh stop DIR     ends it
set -eu
dir=$2
case $1 in
stop)
    [ -f "$dir/pid" ] || exit 0
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null || exit 0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    exit 0 ;;
start) ;;
*) exit 2 ;;
esac
command -v cupsd >/dev/null || exit 77
mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/ppd"
chmod 755 "$dir"
cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >/dev/null 2>&1 &
echo $! > "$dir/pid"
export CUPS_SERVER=$dir/cups.sock
# The queue is made once the service answers; on a busy machine that takes a while.
for _ in $(seq 200); do
    lpadmin -p quibtest -E -v "file:///dev/null" -m raw >/dev/null 2>&1 &&
        lpstat -p quibtest >/dev/null 2>&1 && exit 0
    sleep 0.1
done
exit 1
