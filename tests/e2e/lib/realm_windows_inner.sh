#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

fail() {
    echo "realm windows: $*" >&2
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    cat "$GAME_ERR" >&2
    exit 1
}

shot() { import -window "$GAME_WID" "$1"; }
# Number of differing pixels of one rectangle of two screenshots.
differing() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# Keeps the rectangle of a screenshot as a picture of its own.
keep() { convert "$1" -crop "$2" +repage "$3"; }
alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended $1"; }

# Takes screenshots into $1 until the rectangle $2 differs from the one in
# $3 (or, with a fourth argument "same", equals it), for up to $4 seconds.
wait_for() {
    local file="$1" rect="$2" ref="$3" seconds="$4" want="${5:-differs}" n
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        alive "while waiting"
        shot "$file"
        n=$(differing "$file" "$ref" "$rect")
        if [ "$want" = differs ] && [ "$n" -gt 0 ]; then return 0; fi
        if [ "$want" = same ] && [ "$n" -eq 0 ]; then return 0; fi
        sleep 0.3
    done
    return 1
}

# The tool bar's icons on the 1024 x 768 screen (y 740).
icon_money=40 icon_credits=105 icon_people=315 icon_rights=380 icon_troops=592 icon_statistics=930 icon_options=992
open_window() { click_at "$1" 740; sleep 0.3; }
# A right click on a window's picture hides it.
close_at() { click_at "$1" "$2" 3; }

# The options window's speed bar (the window at 251, 128) goes from 0
# (pause) to 3 (triple speed) and stands at 2 at the start: its arrows at
# 410 and 476, 256. A right click hides the window again.
speed=2
game_speed() {
    open_window $icon_options
    while [ "$speed" -lt "$1" ]; do click_at 476 256; speed=$((speed + 1)); done
    while [ "$speed" -gt "$1" ]; do click_at 410 256; speed=$((speed - 1)); done
    close_at 451 148
}
# An army meeting a foe in the own land brings the mini map up (at 460,
# 11); a right click on it hides it, one on the main map does nothing.
hide_minimap() { close_at 548 272; }

# The windows' places: the credits window at (40, 60), the troops window at
# (10, 40), the basic rights window at (20, 80), the statistics window at
# (120, 40), the people window at (200, 100), the money window at (170, 0).
credits_rect="559x269+40+60"
offer1="156x136+80+144"; offer2="156x136+242+144"; offer3="156x136+404+144"
gold_line="64x13+466+200"
troops_rect="620x355+10+40"
pay_rate="24x13+442+218"
rights_rect="390x270+20+80"
justice_box="13x13+232+136"
fines="50x13+228+204"; court="50x13+482+194"
stats_rect="243x334+120+40"
gold_box="13x13+126+261"
people_rect="234x170+200+100"

# A world whose realm is offered credits in its first year and the next.
export KALVOR_SEED=4
start_game "$game" "$out" || exit 1
# "Singleplayer", "Start The Game", and the nation story's "Close".
click_at 524 228
click_at 627 433
sleep 0.5
click_at 390 468
# The realm's first year is done at the first working tick of the turn:
# the credits window then shows this year's offers.
deadline=$((SECONDS + 30))
shot "$out/00-empty.png"
while :; do
    alive "during the start"
    open_window $icon_credits
    shot "$out/01-credits.png"
    [ "$(differing "$out/01-credits.png" "$out/00-empty.png" "$offer1")" -gt 0 ] && break
    [ "$SECONDS" -lt "$deadline" ] || fail "the credits window did not show"
    sleep 0.5
done
close_at 60 80
# The game stands still while the test makes its choices and looks at
# them: no army meets a foe and brings the mini map up over the windows.
game_speed 0
hide_minimap

# ---- Credits: take the first offer ------------------------------------------
open_window $icon_money
wait_for "$out/02-money-before.png" "395x477+170+0" "$out/00-empty.png" 5 || fail "the money window did not show"
close_at 190 20
open_window $icon_credits
shot "$out/03-credits-offers.png"
keep "$out/03-credits-offers.png" "$credits_rect" "$out/credits-offers.png"
click_at 157 255   # "Accept" of the first offer
wait_for "$out/04-credit-taken.png" "$offer1" "$out/03-credits-offers.png" 5 ||
    fail "the first offer did not become a running credit"
keep "$out/04-credit-taken.png" "$credits_rect" "$out/credits-taken.png"
[ "$(differing "$out/04-credit-taken.png" "$out/03-credits-offers.png" "$offer2")" -eq 0 ] ||
    fail "the second offer changed with the first"
close_at 60 80
open_window $icon_money
wait_for "$out/05-money-after.png" "$gold_line" "$out/02-money-before.png" 5 ||
    fail "the gold in the money window did not grow with the credit"
close_at 190 20

# The balance page before the rights change.
open_window $icon_credits
click_at 467 121   # "Balance Of Earnings And Costs"
wait_for "$out/06-balance-before.png" "$offer1" "$out/04-credit-taken.png" 5 || fail "the balance page did not show"
click_at 140 271   # "Credits"
close_at 60 80

# ---- Troops: the pay bar to its top ------------------------------------------
open_window $icon_troops
wait_for "$out/07-troops.png" "$troops_rect" "$out/00-empty.png" 5 || fail "the troops window did not show"
keep "$out/07-troops.png" "$troops_rect" "$out/troops-before.png"
for _ in $(seq 1 12); do
    xdotool mousemove --window "$GAME_WID" 594 224 click 1
    sleep 0.1
done
wait_for "$out/08-troops-pay.png" "$pay_rate" "$out/07-troops.png" 5 || fail "the pay rate shown did not change"
keep "$out/08-troops-pay.png" "$troops_rect" "$out/troops-pay.png"
close_at 30 60

# ---- Basic rights: repressive justice -----------------------------------------
open_window $icon_rights
wait_for "$out/09-rights.png" "$rights_rect" "$out/00-empty.png" 5 || fail "the basic rights window did not show"
click_at 238 142
wait_for "$out/10-rights-justice.png" "$justice_box" "$out/09-rights.png" 5 || fail "the box did not tick"
keep "$out/10-rights-justice.png" "$rights_rect" "$out/rights-justice.png"
close_at 40 100

# The balance page shows the fines and the costs of the justice at once.
open_window $icon_credits
click_at 467 121
wait_for "$out/11-balance-after.png" "$fines" "$out/06-balance-before.png" 5 ||
    fail "the fines on the balance page did not change"
[ "$(differing "$out/11-balance-after.png" "$out/06-balance-before.png" "$court")" -gt 0 ] ||
    fail "the court's costs on the balance page did not change"
keep "$out/11-balance-after.png" "$credits_rect" "$out/balance-after.png"
click_at 140 271
close_at 60 80

# ---- Statistics: the gold line hidden ----------------------------------------
open_window $icon_statistics
wait_for "$out/12-statistics.png" "$stats_rect" "$out/00-empty.png" 5 || fail "the statistics window did not show"
click_at 132 267
wait_for "$out/13-statistics-gold.png" "$gold_box" "$out/12-statistics.png" 5 || fail "the gold box did not change"
keep "$out/13-statistics-gold.png" "$stats_rect" "$out/statistics-gold-hidden.png"
close_at 130 100

# ---- People --------------------------------------------------------------------
open_window $icon_people
wait_for "$out/14-people.png" "$people_rect" "$out/00-empty.png" 5 || fail "the people window did not show"
keep "$out/14-people.png" "$people_rect" "$out/people.png"
close_at 210 110

# ---- A year later ----------------------------------------------------------------
# The realm's next year draws new offers into the two free credit slots;
# the window shows them when it is opened again. The game runs at triple
# speed until the offers look new; then it stands still again, and with
# the mini map out of the way the offers are looked at once more.
game_speed 3
deadline=$((SECONDS + 180))
while :; do
    alive "during the year"
    hide_minimap
    open_window $icon_credits
    shot "$out/15-next-year.png"
    if [ "$(differing "$out/15-next-year.png" "$out/04-credit-taken.png" "$offer2")" -gt 0 ]; then
        close_at 60 80
        game_speed 0
        hide_minimap
        open_window $icon_credits
        shot "$out/15-next-year.png"
        [ "$(differing "$out/15-next-year.png" "$out/04-credit-taken.png" "$offer2")" -gt 0 ] &&
            [ "$(differing "$out/15-next-year.png" "$out/04-credit-taken.png" "$offer3")" -gt 0 ] && break
        close_at 60 80
        game_speed 3
    else
        close_at 60 80
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "no new credit offers within a game year"
    sleep 1
done
keep "$out/15-next-year.png" "$credits_rect" "$out/credits-next-year.png"
[ "$(differing "$out/15-next-year.png" "$out/04-credit-taken.png" "$offer1")" -eq 0 ] ||
    fail "the running credit changed within its term"
close_at 60 80

open_window $icon_troops
wait_for "$out/16-troops-next-year.png" "$troops_rect" "$out/00-empty.png" 5 || fail "the troops window did not show again"
keep "$out/16-troops-next-year.png" "$troops_rect" "$out/troops-next-year.png"
[ "$(differing "$out/16-troops-next-year.png" "$out/08-troops-pay.png" "$pay_rate")" -eq 0 ] ||
    fail "the pay rate did not stay at its top"
close_at 30 60

open_window $icon_rights
wait_for "$out/17-rights-next-year.png" "$rights_rect" "$out/00-empty.png" 5 || fail "the rights window did not show again"
keep "$out/17-rights-next-year.png" "$rights_rect" "$out/rights-next-year.png"
[ "$(differing "$out/17-rights-next-year.png" "$out/10-rights-justice.png" "$justice_box")" -eq 0 ] ||
    fail "repressive justice did not stay granted"
close_at 40 100

open_window $icon_statistics
wait_for "$out/18-statistics-next-year.png" "$stats_rect" "$out/00-empty.png" 5 ||
    fail "the statistics window did not show again"
keep "$out/18-statistics-next-year.png" "$stats_rect" "$out/statistics-next-year.png"
[ "$(differing "$out/18-statistics-next-year.png" "$out/13-statistics-gold.png" "$gold_box")" -eq 0 ] ||
    fail "the gold line did not stay hidden"
close_at 130 100

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "realm windows: a credit taken, the pay raised, justice made repressive, the gold line hidden; a year later new offers and every choice still in place"
