#!/usr/bin/env bash
# The README's merchant on the map with its route, its commands in its order from a fresh home: the
# nearby merchants listed, the merchant map with a pin for each, a bubble opened to the merchant
# page, the merchant's own map with the distance and the driving route, pinched in and out, and
# the deals around on the deal map.
# usage: aroundme.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "A merchant on the map with its route"
shows "tab 周 边" 'AroundMeViewController'
shows "tab 周 边" 'row [0, 0] "韩宫烤肉(碧沙岗店)" |'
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
shows "tap 地图" 'label "距我:1.2km"'
# The route's map, pinched in to its narrowest and out again.
shows "tap 地图" 'map center (34.7563, 113.6410) span (0.0100, 0.0069) pins 4'
shows "pinch map 4" 'map center (34.7563, 113.6410) span (0.0050, 0.0050) pins 4'
shows "pinch map 0.25" 'map center (34.7563, 113.6410) span (0.0200, 0.0200) pins 4'
shows "back" 'screen: NavigationController > TabBarController > NavigationController > AroundMeViewController'
shows "tap 团购" 'row [0, 0] "韩宫烤肉" | "50元代金券" |'
shows "tap 地图" 'ProductMapViewController'
shows "tap 地图" 'pin "【韩宫烤肉】双人烤肉套餐" image "ic_pin_food.png"'
logged "GetPartnerList result=1"
logged "GetPartnerProduct result=1"
walk_ok "around me"
