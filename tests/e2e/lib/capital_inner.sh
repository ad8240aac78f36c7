#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="capital"

# Centres the main map on the capital: the whole-map icon of the tool bar
# shows the mini map at (460, 28) (a contact may have shown it there
# already); its own-region list (24, 288)
# centres the main map on the capital of the region chosen, and a right
# click on its owner line hides it again.
centre() {
    is_shown kleinkarte || click_for '^shown kleinkarte ' 865 740 || return 1
    local mx my
    read -r mx my _ < <(window_place kleinkarte)
    centred_at=$(log_lines)
    click_at $((mx + 60)) $((my + 298))
    click_at $((mx + 60)) $((my + 288 + 21 + 8))
    click_again_for '^hidden kleinkarte' $((mx + 88)) $((my + 261)) 3 || return 1
    move_to 900 600
}
# Whether a contact of the player's armies moved the view since the last
# centring (the lines after it: the waits of the speed's clicks pass the
# lines of a contact that came meanwhile).
centred_at=0
jumped() {
    tail -n +$((centred_at + 1)) "$GAME_LOG" | grep -q -E '^(jump |shown kleinkarte )'
}
recentre() {
    for _ in 1 2 3; do
        echo "capital: a contact moved the view; centring on the capital again"
        mark
        centre || return 1
        jumped || return 0
    done
    fail "contacts keep moving the view off the capital"
}

# One world every time, in which no foreign army reaches the capital while
# its army trains and walks: a capital deep in the forest of Radimitchia.
# A foe's contacts bring the mini map over the windows the test clicks, and
# a foe at the gate holds the army where it stands. (With the clock's seed
# a war now and then took the capital first; in the world of seed 1 a foe
# came to the gate in one run of ten.)
export KALVOR_SEED=7
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not start"
# The game stands still (speed 0) while the test clicks its way to the
# military page: no army meets a foe and moves the map meanwhile.
set_speed 0 || fail "the game could not be paused"
move_to 500 300
shot "$out/01_map.png"
mark
centre || fail "the mini map did not centre the map on the capital"
shot "$out/01_centred.png"

# Centred, the capital lies in view cell (columns div 2, rows div 2): the
# tile at pixel (450, 300) for the 1024 x 768 screen. Its window stands at
# (180, 60); its city picture at y 258 of the window.
cap_x=475
cap_y=325
win_x=180
win_y=60
click_for "^shown stadtansicht2 $win_x $win_y " $cap_x $cap_y || fail "the capital's window did not open"
move_to 900 600
pic_y=$((win_y + 258))
# Beside the city picture lies the window's silver or, down to y 305, the
# parchment behind the building bars.
silver="192,192,192"
parchment="222,206,170"
city_picture() {
    shot "$out/02_capital_window.png"
    row=$(convert "$out/02_capital_window.png" -crop 440x1+$win_x+$((pic_y + 3)) +repage txt:- | tail -n +2)
    inside='{split($1, p, ","); in_pic = index($2, "(" s) != 1 && index($2, "(" q) != 1}'
    first=$(echo "$row" | awk -v s="$silver" -v q="$parchment" "$inside"' in_pic {print p[1]; exit}')
    last=$(echo "$row" | awk -v s="$silver" -v q="$parchment" "$inside"' in_pic {l = p[1]} END {print l}')
    [ -n "$first" ] && [ -n "$last" ]
}
wait_until 30 city_picture || fail "no city picture in the capital window"
pic_w=$((last - first + 1))
n=$(((pic_w - 10) / 50))
pic_x=$((win_x + first))
echo "capital: city picture at x $pic_x, $pic_w wide, size class $n"
[ "$n" -ge 1 ] && [ "$n" -le 12 ] || fail "the city picture is $pic_w pixels wide"

# Choose a theatre on the first bar (x 0..41 of the bar at 5, 48) and press
# the squares from the last one backwards until one takes the site. The
# game stands still: a square that takes it shows the site at once, so a
# square still unchanged after a few seconds did not take it.
site_drawn() {
    clear_shot "$out/04_placed.png" || return 1
    changed=$(differing "$out/before.png" "$out/04_placed.png" "40x20+$sx+$sy")
    [ "$changed" -gt 300 ]
}
placed=""
attempt=0
for b in $(seq "$n" -1 1); do
    for a in $(seq "$n" -1 1); do
        [ $attempt -lt 8 ] || break 2
        attempt=$((attempt + 1))
        sx=$((pic_x + 50 * a - 40))
        sy=$((pic_y + 25 * b - 5))
        clear_shot "$out/before.png" || fail "no clear picture of the city before the site"
        click_at $((win_x + 5 + 20)) $((win_y + 48 + 17))
        click_at $((sx + 20)) $((sy + 10))
        move_to 900 600
        if wait_until 5 site_drawn; then
            placed="$a,$b"
            break 2
        fi
    done
done
[ -n "$placed" ] || fail "no square of the city took the theatre's site"
echo "capital: theatre site on square $placed ($changed pixels changed)"

# The military page: five presses on the soldier bar's track raise the
# number by 500, and Confirm starts the recruitment: its red bar shows.
click_at $((win_x + 365)) $((win_y + 15))
bar_y=$((win_y + 32 + 60 + 8))
for _ in 1 2 3 4 5; do click_at $((win_x + 200 + 8 + 200)) $bar_y; done
shot "$out/06_soldiers.png"
click_at $((win_x + 200 + 145 + 40)) $((win_y + 32 + 80 + 11))
move_to 900 600
training_bar() {
    shot "$out/07_training.png"
    training=$(convert "$out/07_training.png" -crop 220x10+$((win_x + 208))+$((win_y + 32 + 112)) +repage \
        -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" -format "%[fx:round(mean*w*h)]" info:)
    [ "$training" -gt 100 ]
}
wait_until 30 training_bar || fail "no recruitment bar after Confirm ($training red pixels)"
mark
# The army trains at double speed: the fewer months pass before the test
# sees it, the fewer foreign armies reach the capital meanwhile.
set_speed 2 || fail "no double speed"

# The own army's bar (red, the local nation's colour, 28 x 2 pixels below
# the icon) tells where it stands and tells it from foreign armies (no bar)
# and from the border stones (small): only runs of 15 red pixels are kept.
# With the army at rest in the middle of a tile, the bar's middle lies at
# (20, 48) from the tile's corner. The search covers the capital's row of
# tiles and the rows above and below it, where no other own army stands.
cap_left=$((cap_x - 25))
cap_top=$((cap_y - 25))
band_top=$((cap_top - 50))
bar="rgb(255,0,0)"
# Prints "pixels x y" of the bar's middle.
army_at() {
    convert "$1" -crop 1024x150+0+$band_top +repage -fill black +opaque "$bar" -fill white -opaque "$bar" \
        -morphology Erode Rectangle:15x1 -format "%[fx:round(mean*w*h)] %@" info: |
        awk -v t=$band_top '{split($2, g, /[x+]/); print $1, g[3] + 7, g[4] + t + 1}'
}
# True if the bar's middle (x, y) is that of an army resting on the tile
# with the corner (left, top).
rests_on() {
    [ $(($1 - $3 - 20)) -ge -2 ] && [ $(($1 - $3 - 20)) -le 2 ] && [ $(($2 - $4 - 48)) -ge -2 ] && [ $(($2 - $4 - 48)) -le 2 ]
}
# The army trains on the game's clock and then stands on the capital's
# tile, which lies below the window's military page: a quick look at the
# place of its bar there (28 x 2 pixels at 6, 47 of the tile) while the
# game runs, then the game stands still and the whole band is searched.
bar_on_capital() {
    jumped && recentre
    red=$(import -window "$GAME_WID" -crop 40x6+$((cap_left + 2))+$((cap_top + 45)) +repage png:- |
        convert - -fill black +opaque "$bar" -fill white -opaque "$bar" -format "%[fx:round(mean*w*h)]" info:)
    [ "${red:-0}" -ge 40 ]
}
wait_until 120 bar_on_capital || fail "no own army's bar on the capital's tile ($red red pixels)"
shot "$out/08_training.png"

# ---- The army walks ----------------------------------------------------------
# The game stands still while the army is chosen and sent, so that no
# contact moves the view between the presses.
set_speed 0 || fail "the game could not be paused"
click_for '^hidden stadtansicht2' $((win_x + 100)) $((win_y + 170)) 3 || fail "the capital's window stays"
jumped && recentre
mark
on_capital_now() {
    shot "$out/09_army.png"
    read -r n bx by < <(army_at "$out/09_army.png")
    [ "$n" -gt 20 ] && rests_on "$bx" "$by" $cap_left $cap_top
}
wait_until 30 on_capital_now || fail "the army's bar ($bar) is not below the capital's tile: $n pixels at $bx, $by"
echo "capital: the own army stands on the capital's tile"

# A press on the army arms the order: the capital under it does not open.
E2E_AIM=Hauptkarte2 click_at $((cap_left + 20)) $((cap_top + 20)) || fail "the army could not be pressed"
move_to 900 600

# The target: a tile three squares east of the capital. An army that cannot
# get there (water, mountains) stays or sticks; it is then sent west, then
# a square further east and west.
targets="3,0 -3,0 4,0 -4,0"
walked=""
trail_shot=""
rm -f "$out/11_army_walking.png"
for t in $targets; do
    dx=${t%,*}
    dy=${t#*,}
    tl=$((cap_left + 50 * dx))
    tt=$((cap_top + 50 * dy))
    if [ "$t" != "${targets%% *}" ]; then
        # The army is pressed again where it stands now, the game standing still.
        set_speed 0 || fail "the game could not be paused"
        jumped && recentre
        mark
        army_seen() {
            shot "$out/walk.png"
            read -r n bx by < <(army_at "$out/walk.png")
            [ "$n" -gt 20 ]
        }
        wait_until 30 army_seen || fail "the army is not in the capital's rows any more"
        E2E_AIM=Hauptkarte2 click_at "$bx" $((by - 30)) || fail "the army could not be pressed"
    fi
    E2E_AIM=Hauptkarte2 click_at $((tl + 25)) $((tt + 25)) || fail "the target could not be clicked"
    move_to 900 600
    grep -q '^shown stadtansicht2 ' <(tail -n +$((LOG_SEEN + 1)) "$GAME_LOG") &&
        fail "the press on the army opened the capital's window"
    mark
    set_speed 3 || fail "no triple speed"
    echo "capital: army sent to the tile at $tl, $tt"
    last="$bx,$by"
    still=0
    trail=""
    # The army walks at triple speed for at most 60 s (a busy machine
    # plays slower); standing still for 30 looks short of the target, it
    # cannot get there.
    deadline=$((SECONDS + 60))
    while [ $SECONDS -lt $deadline ]; do
        jumped && recentre
        shot "$out/walk.png"
        read -r n x y < <(army_at "$out/walk.png")
        [ "$n" -gt 20 ] || continue
        if [ "$x,$y" = "$last" ]; then
            still=$((still + 1))
        else
            still=0
            last="$x,$y"
            trail="$trail $x,$y"
            bx=$x
            by=$y
            # The first picture of the army off the capital's tile.
            if [ -z "$trail_shot" ] && ! rests_on "$x" "$y" $cap_left $cap_top; then
                cp "$out/walk.png" "$out/11_army_walking.png"
                trail_shot=1
            fi
        fi
        if rests_on "$x" "$y" $tl $tt && [ $still -ge 1 ]; then
            walked="$t"
            break 2
        fi
        [ $still -lt 30 ] || break
    done
    echo "capital: the army went$trail and did not reach $tl, $tt" >&2
done
[ -n "$walked" ] || fail "the army reached none of the targets"
mv "$out/walk.png" "$out/12_army_arrived.png"
echo "capital: the army walked$trail to the tile at $tl, $tt"

# The roads are built with the game standing still, the map centred on the
# capital (a contact may have moved the view while the speed was set).
set_speed 0 || fail "the game could not be paused"
mark
centre || fail "the mini map did not centre the map on the capital"

# The infrastructure window from the tool bar (fourth icon): the road's
# symbol (right column at 160, 39; y 148..178) marks the tiles a road may
# take. The window is hidden again, and a drag out of the capital over the
# three squares east of it builds a road there, one line that leads into
# the town: the capital's tile shows the road between the town and its
# east edge. The drag is a road, not a click on the capital: the capital's
# window stays closed.
click_for '^shown infra 300 100 ' 250 740 || fail "no infrastructure window"
shot "$out/13_infra.png"
click_at $((300 + 160 + 15)) $((100 + 39 + 160))
click_for '^hidden infra' $((300 + 100)) $((100 + 14)) 3 || fail "the infrastructure window stays"
move_to 900 600
clear_shot "$out/14_marked.png" || fail "no clear picture of the marked tiles"
# A hand moves a little on the square it pressed before it leaves it.
mark
drag_seen=$LOG_SEEN
drag_along $cap_x $cap_y $((cap_x + 5)) $cap_y 525 325 575 325 625 325 || fail "the road could not be dragged"
move_to 900 600
# The road's end on the capital's tile: the band along the tile's middle
# between the town's wall (15 pixels right of the middle) and the edge.
roads_built() {
    clear_shot "$out/15_roads.png" || return 1
    roads=$(differing "$out/14_marked.png" "$out/15_roads.png" "150x50+500+300")
    into=$(differing "$out/14_marked.png" "$out/15_roads.png" "7x15+$((cap_left + 43))+$((cap_top + 18))")
    [ "$roads" -gt 200 ] && [ "$into" -gt 20 ]
}
roads=none into=none
wait_until 30 roads_built ||
    fail "the drag built no road from the capital ($roads pixels changed east of it, $into on its tile)"
echo "capital: a road built out of the capital ($roads pixels changed east of it, $into on its tile)"
# The road is on the screen, so the press and the release were handled:
# neither opened the capital's window.
if tail -n +$((drag_seen + 1)) "$GAME_LOG" | grep -q -E '^shown stadtansicht2 '; then
    fail "the road dragged out of the capital also opened the capital's window"
fi
is_shown stadtansicht2 && fail "the capital's window is open after the road was dragged"
echo "capital: the road dragged out of the capital opened no window"

# The road's symbol dragged out of the window and let go over the map
# builds there and ends the choice: no building mark stays on the map.
marks() {
    convert "$1" -crop 1024x713+0+0 +repage -fill black +opaque "rgb(255,230,90)" -fill white \
        -opaque "rgb(255,230,90)" -format "%[fx:round(mean*w*h)]" info:
}
click_for '^shown infra 300 100 ' 250 740 || fail "no infrastructure window"
move_to 900 600
clear_shot "$out/16_infra.png" || fail "no clear picture of the infrastructure window"
unmarked=$(marks "$out/16_infra.png")
click_at $((300 + 160 + 15)) $((100 + 39 + 160))
move_to 900 600
marked_now() {
    clear_shot "$out/17_marked.png" &&
        [ "$(marks "$out/17_marked.png")" -gt "$unmarked" ]
}
wait_until 30 marked_now || fail "choosing the road marked no tile"
# Pressed a few pixels beside the first click, so that on a quick machine
# the two never make a double click (which asks for the window's help).
drag_along $((300 + 160 + 21)) $((100 + 39 + 160)) $((300 + 160 + 15)) 450 $cap_x $((cap_y + 150)) ||
    fail "the road's symbol could not be dragged"
move_to 900 600
left=none
marks_gone() {
    clear_shot "$out/18_dropped.png" || return 1
    left=$(marks "$out/18_dropped.png")
    [ "$left" -eq "$unmarked" ]
}
wait_until 30 marks_gone || fail "the building marks stay after the road's symbol was let go on the map ($left pixels)"
echo "capital: the road's symbol let go on the map ends the choice and its marks"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
exit 0
