#!/usr/bin/env bash
# The README's cinema, its commands in its order from a fresh home: an earlier ticket order's film
# and cinema, a showtime tomorrow, two seats chosen and confirmed on the seat-order page, the order
# paid by card, and the new order showing its seats.
# usage: cinema.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# The README's day tab is an example date: tomorrow's tab reads as tomorrow's date.
walk_readme "Cinema" "s|^tap 明天[0-9]*月[0-9]*日\$|tap 明天$(china_date -d tomorrow +%-m月%-d日)|"
shows "tap 选座订单" 'row [0, 0] "【绿城国际影城】2D电影票1张" | "订单号:700007"'
shows "tap 影片详情" 'MovieDetailViewController'
shows "tap 影片详情" '早点铺'
shows "tap 【绿城国际影城】2D电影票1张" 'CinemaViewController'
shows "tap 【绿城国际影城】2D电影票1张" '星际归途'
# The film strip's posters go by their films.
shows "tap 【绿城国际影城】2D电影票1张" 'row [0, 0] button "星际归途'
lacks "tap 【绿城国际影城】2D电影票1张" 'button ""'
shows "tap 【绿城国际影城】2D电影票1张" '温馨提示:影院提前15分钟关闭售票'
shows 'row " 19:30"' 'OnLineOrderViewController'
# The page's links name the day it shows.
day=$(china_date -d tomorrow +%F)
shows "page" 'text "5排" links'
shows "page" '"5排1座" … "5排8座"'
shows "page" 'page links lists them all'
lacks "page" '5排5座 -> '
shows "page links" "5排5座 -> http://film.quorvi.test/moviewap/?play_id=9105&playdate=$day&seats=5-5"
shows "page 5排6座" "address \"http://film.quorvi.test/moviewap/?play_id=9105&playdate=$day&seats=5-5,5-6\""
# The seat lock, the product and the order: three requests in a row, all answered by the command.
shows "page 确认选座" 'ChooseTypeViewController'
shows "page 确认选座" '5排5座 5排6座'
shows "tap 银联卡支付" 'waiting: the card payment plug-in is open'
shows "pay success" '订单状态：已支付'
shows "pay success" 'BuySuccessViewController'
shows "tap 查看订单" 'NewOnlineOrderDetailViewController'
shows "scroll down" '5排5座 5排6座'
logged "lockseat result=1"
walk_ok "cinema"
