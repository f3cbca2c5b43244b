#!/bin/sh
# A stand-in for the web view helper that speaks its line protocol without any engine:
# a URL load asks whether it may navigate (as a new-window request when the URL says "new-window"),
# then reports the new location, a title and completion;
# a snapshot answers one opaque red pixel; scripts are echoed back as the page title.
echo ready
seq=0
while read -r cmd a b rest; do
  case "$cmd" in
    url)
      seq=$((seq + 1))
      kind=""
      case "$(printf '%s' "$a" | base64 -d 2>/dev/null)" in *new-window*) kind=" window" ;; esac
      echo "changing $seq $a$kind"
      read -r d s verdict
      if [ "$verdict" = allow ]; then
        echo "changed $a"
        echo "title $(printf 'Pagina' | base64)"
        echo "history 1 0"
        echo complete
      fi ;;
    script) echo "title $a" ;;
    text) echo "error 404 $(printf 'no text here' | base64)" ;;
    snapshot) echo "snapshot $a 1 1 /wAA/w==" ;;
    quit) exit 0 ;;
  esac
done
