#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "capital: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    exit 1
}

shot() {
    import -window "$GAME_WID" "$1"
}

differing() {
    compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

move_to() {
    xdotool mousemove --window "$GAME_WID" "$1" "$2"
}

start_game "$game" "$out" || exit 1
click_at 524 228
click_at 627 433
sleep 0.5
click_at 390 468
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the start"
move_to 500 300
sleep 0.5
shot "$out/01_map.png"
# The whole-map icon shows the mini map at (460, 11); its own-region list
# (24, 288) centres the main map on the capital of the region chosen.
click_at 865 740
sleep 1
click_at $((460 + 60)) $((11 + 298))
sleep 0.5
click_at $((460 + 60)) $((11 + 288 + 21 + 8))
sleep 1
# Hide the mini map by a right click on its owner line.
click_at 548 272 3
sleep 0.5
move_to 900 600
sleep 0.5
shot "$out/01_centred.png"
# Centred, the capital lies in view cell (columns div 2, rows div 2): the
# tile at pixel (450, 300) for the 1024 x 768 screen.
cap_x=475
cap_y=325
click_at $cap_x $cap_y
sleep 0.5
move_to 900 600
sleep 0.5
shot "$out/02_capital_window.png"

# The capital window at (180, 60); its city picture at y 258 of the window.
win_x=180
win_y=60
pic_y=$((win_y + 258))
silver="192,192,192"
row=$(convert "$out/02_capital_window.png" -crop 440x1+$win_x+$((pic_y + 3)) +repage txt:- | tail -n +2)
first=$(echo "$row" | awk -v s="($silver" '{split($1, p, ","); if (index($2, s) != 1) {print p[1]; exit}}')
last=$(echo "$row" | awk -v s="($silver" '{split($1, p, ","); if (index($2, s) != 1) l = p[1]} END {print l}')
[ -n "$first" ] && [ -n "$last" ] || fail "no city picture in the capital window"
pic_w=$((last - first + 1))
n=$(((pic_w - 10) / 50))
pic_x=$((win_x + first))
echo "capital: city picture at x $pic_x, $pic_w wide, size class $n"
[ "$n" -ge 1 ] && [ "$n" -le 12 ] || fail "the city picture is $pic_w pixels wide"

# Choose a theatre on the first bar (x 0..41 of the bar at 5, 48) and press
# the squares from the last one backwards until one takes the site.
placed=""
attempt=0
for b in $(seq "$n" -1 1); do
    for a in $(seq "$n" -1 1); do
        [ $attempt -lt 8 ] || break 2
        attempt=$((attempt + 1))
        sx=$((pic_x + 50 * a - 40))
        sy=$((pic_y + 25 * b - 5))
        shot "$out/before.png"
        click_at $((win_x + 5 + 20)) $((win_y + 48 + 17))
        shot "$out/03_marked.png"
        click_at $((sx + 20)) $((sy + 10))
        move_to 900 600
        sleep 0.3
        shot "$out/04_placed.png"
        changed=$(differing "$out/before.png" "$out/04_placed.png" "40x20+$sx+$sy")
        if [ "$changed" -gt 300 ]; then
            placed="$a,$b"
            break 2
        fi
    done
done
[ -n "$placed" ] || fail "no square of the city took the theatre's site"
echo "capital: theatre site on square $placed ($changed pixels changed)"

# The military page: five presses on the soldier bar's track raise the
# number by 500, and Confirm starts the recruitment.
click_at $((win_x + 365)) $((win_y + 15))
sleep 0.5
shot "$out/05_military.png"
bar_y=$((win_y + 32 + 60 + 8))
for _ in 1 2 3 4 5; do click_at $((win_x + 200 + 8 + 200)) $bar_y; done
shot "$out/06_soldiers.png"
click_at $((win_x + 200 + 145 + 40)) $((win_y + 32 + 80 + 11))
sleep 1
shot "$out/07_training.png"
training=$(convert "$out/07_training.png" -crop 220x10+$((win_x + 208))+$((win_y + 32 + 112)) +repage \
    -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" -format "%[fx:round(mean*w*h)]" info:)
[ "$training" -gt 100 ] || fail "no recruitment bar after Confirm ($training red pixels)"

# The army trains on the game's clock and then stands on the capital's
# tile, which lies below the window's military page.
arrived=0
for _ in $(seq 1 45); do
    sleep 2
    shot "$out/08_training.png"
    arrived=$(differing "$out/01_centred.png" "$out/08_training.png" "50x50+450+300")
    [ "$arrived" -gt 100 ] && break
done
[ "$arrived" -gt 100 ] || fail "no army on the capital's tile ($arrived pixels changed)"
click_at $((win_x + 100)) $((win_y + 170)) 3
move_to 900 600
sleep 1
shot "$out/09_army.png"
echo "capital: army stands on the capital's tile ($arrived pixels changed)"

# The infrastructure window from the tool bar (fourth icon): the road's
# symbol (right column at 160, 39; y 148..178) marks the tiles a road may
# take. The window is hidden again, and a drag around the capital builds
# roads on the marked tiles next to it.
click_at 250 740
sleep 0.5
shot "$out/10_infra.png"
click_at $((300 + 160 + 15)) $((100 + 39 + 160))
sleep 0.3
click_at $((300 + 100)) $((100 + 14)) 3
move_to 900 600
sleep 0.5
shot "$out/11_marked.png"
xdotool mousemove --window "$GAME_WID" 425 275
sleep 0.2
xdotool mousedown 1
for p in "475 275" "525 275" "525 325" "525 375" "475 375" "425 375" "425 325" "425 275"; do
    xdotool mousemove --window "$GAME_WID" $p
    sleep 0.15
done
xdotool mouseup 1
move_to 900 600
sleep 0.5
shot "$out/12_roads.png"
roads=$(differing "$out/11_marked.png" "$out/12_roads.png" "150x150+400+250")
[ "$roads" -gt 200 ] || fail "the drag built nothing around the capital ($roads pixels changed)"
echo "capital: roads built around the capital ($roads pixels changed)"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
exit 0
