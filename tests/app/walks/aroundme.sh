#!/usr/bin/env bash
# The Around me tab against the stand-in platform: the nearby merchants listed, the merchant map
# with a pin for each, a bubble opened to the merchant page, the merchant's own map with the
# distance and the driving route, and the deals around on the deal map.
# usage: aroundme.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/aroundme.script"
shows "tab 1" 'AroundMeViewController'
shows "tab 1" '韩宫烤肉(碧沙岗店)'
shows "tap 地图" 'PartnerMapViewController'
shows "tap 地图" 'pin "韩宫烤肉(碧沙岗店)" image "ic_pin_food.png"'
shows "tap 地图" 'pin "我的位置"'
shows "pin 韩宫烤肉(碧沙岗店)" 'pin "韩宫烤肉(碧沙岗店)" image "ic_pin_food.png" selected'
shows "pin 韩宫烤肉(碧沙岗店)" '"人均: 68.00元"'
shows "row 韩宫烤肉(碧沙岗店)" 'PartnerDetailsViewController'
shows "row 韩宫烤肉(碧沙岗店)" '郑州市中原区建设路116号'
shows "tap 地图" 'pin "目的地"'
shows "tap 地图" '从我的位置出发'
shows "tap 地图" 'route line'
shows "tap 地图" '距我:'
shows "tap 团购" 'AroundMeViewController'
shows "tap 地图" 'ProductMapViewController'
shows "tap 地图" 'pin "【韩宫烤肉】双人烤肉套餐" image "ic_pin_food.png"'
logged "GetPartnerList result=1"
logged "GetPartnerProduct result=1"
walk_ok "around me"
