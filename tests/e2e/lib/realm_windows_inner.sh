#!/usr/bin/env bash
set -u
game="$1"
out="$2"
. "$(dirname "$0")/common.sh"

E2E_NAME="realm windows"

# Keeps the rectangle of a screenshot as a picture of its own.
keep() { convert "$1" -crop "$2" +repage "$3"; }

# The tool bar's icons on the 1024 x 768 screen (y 740), and the places of
# the windows they open: the credits window at (40, 60), the troops window
# at (10, 40), the basic rights window at (20, 80), the statistics window
# at (120, 40), the people window at (200, 100), the money window at
# (170, 28) below the date box. A right click on a window's picture hides
# it.
open_window() { click_for "^shown $1 " "$2" 740; }
# A right click on a window hides it; made again should an event window
# have come over the spot and taken it.
close_window() { click_again_for "^hidden $1" "$2" "$3" 3; }
credits() { open_window kredite 105; }
credits_off() { close_window kredite 60 80; }

credits_rect="559x269+40+60"
offer1="156x136+80+144"; offer2="156x136+242+144"; offer3="156x136+404+144"
gold_line="64x13+466+228"
troops_rect="620x355+10+40"
pay_rate="24x13+442+218"
rights_rect="390x270+20+80"
justice_box="13x13+232+136"
fines="50x13+228+204"; court="50x13+482+194"
stats_rect="243x334+120+40"
chart="243x200+120+40"
gold_box="13x13+126+261"
people_rect="234x170+200+100"

# Whether rectangle $3 of the screenshots $1 and $2 is the same.
same() { [ "$(differing "$1" "$2" "$3")" -eq 0 ]; }
# Pixels of the chart that are not white: the lines drawn.
drawn() { pixels_of "$1" "$chart" white | awk -v all=$((243 * 200)) '{ print all - $1 }'; }
# Takes screenshot $1 until its chart holds more than $2 drawn pixels.
chart_beyond() { clear_shot "$1" && [ "$(drawn "$1")" -gt "$2" ]; }

# Only this run's pictures stay in the output folder.
rm -f "$out"/*.png

# A world whose realm is offered credits in its first year and the next.
export KALVOR_SEED=4
start_game "$game" "$out" || exit 1
begin_game || fail "the game did not begin"
# The realm's first year is done at the first working tick of the turn,
# before the first month begins. Then the game stands still while the
# test makes its choices and looks at them.
wait_for '^month 1 700$' || fail "no first month"
set_speed 0 || fail "the game could not be paused"
clear_shot "$out/00-map.png" || fail "no clear picture 00-map"

# Tax collectors to the most the realm allows, so that from its next year
# on the realm knows its figures and the statistics record them: the
# administration window (180, 28), below the date box, has their bar at
# (216, 64), 193 x 16.
open_window verwaltung 178 || fail "no administration window"
clear_shot "$out/00-administration.png" || fail "no clear picture 00-administration"
drag 449 100 700 100 700 100
wait_until 10 shows_change "$out/00-administration-clerks.png" "60x13+332+92" "$out/00-administration.png" ||
    fail "the tax collectors did not change"
close_window verwaltung 200 40 || fail "the administration window stayed"

# ---- Credits: take the first offer ------------------------------------------
open_window geld 40 || fail "no money window"
clear_shot "$out/01-money-before.png" || fail "no clear picture 01-money-before"
close_window geld 190 48 || fail "the money window stayed"
credits || fail "no credits window"
clear_shot "$out/02-credits-offers.png" || fail "no clear picture 02-credits-offers"
keep "$out/02-credits-offers.png" "$credits_rect" "$out/credits-offers.png"
differs "$out/02-credits-offers.png" "$out/00-map.png" "$offer1" || fail "no offer box"
click_at 157 255   # "Accept" of the first offer
wait_until 10 shows_change "$out/03-credit-taken.png" "$offer1" "$out/02-credits-offers.png" ||
    fail "the first offer did not become a running credit"
keep "$out/03-credit-taken.png" "$credits_rect" "$out/credits-taken.png"
same "$out/03-credit-taken.png" "$out/02-credits-offers.png" "$offer2" || fail "the second offer changed with the first"
credits_off || fail "the credits window stayed"
# The gold came at once.
open_window geld 40 || fail "no money window"
wait_until 10 shows_change "$out/04-money-after.png" "$gold_line" "$out/01-money-before.png" ||
    fail "the gold in the money window did not grow with the credit"
close_window geld 190 48 || fail "the money window stayed"

# The balance page before the rights change.
credits || fail "no credits window"
click_at 467 121   # "Balance Of Earnings And Costs"
wait_until 10 shows_change "$out/05-balance-before.png" "$offer1" "$out/03-credit-taken.png" ||
    fail "the balance page did not show"
click_at 140 271   # "Credits"
credits_off || fail "the credits window stayed"

# ---- Troops: the pay bar to its top ------------------------------------------
open_window truppen 592 || fail "no troops window"
clear_shot "$out/06-troops.png" || fail "no clear picture 06-troops"
keep "$out/06-troops.png" "$troops_rect" "$out/troops-before.png"
for _ in $(seq 1 12); do click_at 594 224; done   # the pay bar's right arrow
wait_until 10 shows_change "$out/07-troops-pay.png" "$pay_rate" "$out/06-troops.png" ||
    fail "the pay rate shown did not change"
keep "$out/07-troops-pay.png" "$troops_rect" "$out/troops-pay.png"
close_window truppen 30 60 || fail "the troops window stayed"

# ---- Basic rights: repressive justice -----------------------------------------
open_window grundrechte 380 || fail "no basic rights window"
clear_shot "$out/08-rights.png" || fail "no clear picture 08-rights"
click_at 238 142
wait_until 10 shows_change "$out/09-rights-justice.png" "$justice_box" "$out/08-rights.png" ||
    fail "the box did not tick"
keep "$out/09-rights-justice.png" "$rights_rect" "$out/rights-justice.png"
close_window grundrechte 40 100 || fail "the basic rights window stayed"

# The balance page shows the fines and the costs of the justice at once.
credits || fail "no credits window"
click_at 467 121
wait_until 10 shows_change "$out/10-balance-after.png" "$fines" "$out/05-balance-before.png" ||
    fail "the fines on the balance page did not change"
differs "$out/10-balance-after.png" "$out/05-balance-before.png" "$court" ||
    fail "the court's costs on the balance page did not change"
keep "$out/10-balance-after.png" "$credits_rect" "$out/balance-after.png"
click_at 140 271
credits_off || fail "the credits window stayed"

# ---- Statistics: the chart as it starts --------------------------------------
open_window statistik 930 || fail "no statistics window"
shot "$out/11-statistics.png"
keep "$out/11-statistics.png" "$stats_rect" "$out/statistics-start.png"
close_window statistik 130 100 || fail "the statistics window stayed"

# ---- People --------------------------------------------------------------------
open_window reichsvolk 315 || fail "no people window"
clear_shot "$out/13-people.png" || fail "no clear picture 13-people"
keep "$out/13-people.png" "$people_rect" "$out/people.png"
close_window reichsvolk 210 110 || fail "the people window stayed"

# ---- A year later ----------------------------------------------------------------
# The realm's next year draws new offers into the two free credit slots;
# the running credit stays as it is, and so does every other choice. The
# clerks now report the realm's figures.
set_speed 3 || fail "the game did not speed up"
wait_for '^month 6 701$' 180 || fail "no sixth month of the next year"
set_speed 0 || fail "the game could not be paused again"
credits || fail "no credits window a year later"
clear_shot "$out/14-next-year.png" || fail "no clear picture 14-next-year"
keep "$out/14-next-year.png" "$credits_rect" "$out/credits-next-year.png"
differs "$out/14-next-year.png" "$out/03-credit-taken.png" "$offer2" || fail "no new second offer"
differs "$out/14-next-year.png" "$out/03-credit-taken.png" "$offer3" || fail "no new third offer"
same "$out/14-next-year.png" "$out/03-credit-taken.png" "$offer1" || fail "the running credit changed within its term"
credits_off || fail "the credits window stayed"

open_window truppen 592 || fail "no troops window a year later"
clear_shot "$out/15-troops-next-year.png" || fail "no clear picture 15-troops-next-year"
keep "$out/15-troops-next-year.png" "$troops_rect" "$out/troops-next-year.png"
same "$out/15-troops-next-year.png" "$out/07-troops-pay.png" "$pay_rate" || fail "the pay rate did not stay at its top"
close_window truppen 30 60 || fail "the troops window stayed"

open_window grundrechte 380 || fail "no basic rights window a year later"
clear_shot "$out/16-rights-next-year.png" || fail "no clear picture 16-rights-next-year"
keep "$out/16-rights-next-year.png" "$rights_rect" "$out/rights-next-year.png"
same "$out/16-rights-next-year.png" "$out/09-rights-justice.png" "$justice_box" ||
    fail "repressive justice did not stay granted"
close_window grundrechte 40 100 || fail "the basic rights window stayed"

open_window reichsvolk 315 || fail "no people window a year later"
clear_shot "$out/17-people-next-year.png" || fail "no clear picture 17-people-next-year"
keep "$out/17-people-next-year.png" "$people_rect" "$out/people-next-year.png"
differs "$out/17-people-next-year.png" "$out/13-people.png" "$people_rect" ||
    fail "the people window shows no more than before the clerks came"
close_window reichsvolk 210 110 || fail "the people window stayed"

# ---- Statistics: the gold line hidden ----------------------------------------
open_window statistik 930 || fail "no statistics window a year later"
# The chart is drawn within two seconds of the window's showing.
has_gold() { clear_shot "$1" && [ "$(pixels_of "$1" "$chart" "rgb(255,0,0)")" -gt 0 ]; }
wait_until 10 has_gold "$out/18-statistics.png" || fail "no gold line in the chart"
keep "$out/18-statistics.png" "$stats_rect" "$out/statistics-gold.png"
click_at 132 267
gold_box_changed() { clear_shot "$1" && differs "$1" "$3" "$2"; }
wait_until 10 gold_box_changed "$out/19-statistics-gold-hidden.png" "$gold_box" "$out/18-statistics.png" ||
    fail "the gold box did not change"
keep "$out/19-statistics-gold-hidden.png" "$stats_rect" "$out/statistics-gold-hidden.png"
[ "$(pixels_of "$out/19-statistics-gold-hidden.png" "$chart" "rgb(255,0,0)")" -eq 0 ] || fail "the gold line stayed"
before=$(drawn "$out/19-statistics-gold-hidden.png")
close_window statistik 130 100 || fail "the statistics window stayed"

# Another year: the chart grows by its samples, without the gold line.
set_speed 3 || fail "the game did not speed up"
wait_for '^month 6 702$' 180 || fail "no sixth month of the year after"
set_speed 0 || fail "the game could not be paused again"
open_window statistik 930 || fail "no statistics window two years later"
wait_until 10 chart_beyond "$out/20-statistics-next-year.png" "$before" || fail "the chart did not grow in a year"
keep "$out/20-statistics-next-year.png" "$stats_rect" "$out/statistics-next-year.png"
same "$out/20-statistics-next-year.png" "$out/19-statistics-gold-hidden.png" "$gold_box" ||
    fail "the gold line did not stay hidden"
red=$(pixels_of "$out/20-statistics-next-year.png" "$chart" "rgb(255,0,0)")
[ "$red" -eq 0 ] || fail "the hidden gold line was drawn ($red pixels)"
close_window statistik 130 100 || fail "the statistics window stayed"

kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
echo "realm windows: a credit taken, the pay raised, justice made repressive; a year later new offers, every choice in place and the realm known; the gold line hidden, and a year later the chart longer without it"
