#!/usr/bin/env bash
# A stylist's comments in the booking's stylist step: only the seventh opens the stylist's page,
# presented over the booking, and the page's back button returns to the booking.
# usage: salon_stylist.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/salon_stylist.script"
shows "tap 评论" '"第8次找阿美，编发很细致。"'
lacks "row 0 5" 'presented:'
shows "row 0 6" 'presented: NavigationController > HairManViewController'
shows "row 0 6" 'textview "擅长女士长发护理与编发。"'
lacks "tap 返回" 'presented:'
shows "tap 返回" 'screen: NavigationController > NewSelfserviceViewController'
walk_ok "salon_stylist"
