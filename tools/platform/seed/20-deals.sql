-- Deals: what a deal's page shows beyond its list row, the deals of the kinds the deal page tells
-- apart, and the first reviews the deal page shows.
--
-- A product without a product_detail row shows defaults: sold on line, refundable, channel 3000,
-- its list picture only, details made from its name.

CREATE TABLE product_detail (
    productid INTEGER PRIMARY KEY REFERENCES product (productid),
    channelid INTEGER NOT NULL DEFAULT 3000,        -- 3001: supplied by an outside group-buying site
    allowofflinepay INTEGER NOT NULL DEFAULT 0,      -- 1: paid at the shop
    offlineprice REAL NOT NULL DEFAULT 0,
    allowordertype INTEGER NOT NULL DEFAULT 0,       -- 8: cannot be bought
    isrefund INTEGER NOT NULL DEFAULT 1,
    isexpiredrefund INTEGER NOT NULL DEFAULT 1,
    imgdetail TEXT NOT NULL DEFAULT '',              -- further picture paths joined by ';'
    detail TEXT NOT NULL DEFAULT '',
    tips TEXT NOT NULL DEFAULT ''
);

-- Sold out (2041), ending in days (2042), not begun (2043), from the outside site (2044) and not
-- for sale (2045).
INSERT INTO product (productid, producttype, partnerid, productname, primeprice, onlineprice, ordernumber,
                     maxnumber, nownumber, allowpointbuy, point, begindate, enddate, picture) VALUES
    (2041, 2, 1002, '【老码头重庆火锅】午市单人套餐', 68, 39, 500, 500, 500, 0, 0, '2026-10-15 00:00:00', '2027-02-28 23:59:59', 'deal/2041.png'),
    (2042, 2, 1009, '【老城根胡辣汤】冬至限定羊肉汤套餐', 30, 19.9, 1650, 5000, 1650, 0, 0, '2026-11-20 00:00:00', '2026-12-22 23:59:59', 'deal/2042.png'),
    (2043, 2, 1008, '【牛排时光】新年双人烛光晚餐', 520, 299, 0, 1000, 0, 0, 0, '2027-01-01 00:00:00', '2027-02-28 23:59:59', 'deal/2043.png'),
    (2044, 2, 1010, '【炭火记烤肉】双人烤肉畅吃', 138, 88, 2140, 8000, 2140, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2044.png'),
    (2045, 2, 1024, '【绿城假日酒店】行政套房1晚（暂停销售）', 1688, 988, 12, 100, 12, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2045.png');

INSERT INTO product_detail (productid, channelid, allowofflinepay, offlineprice, allowordertype, isrefund,
                            isexpiredrefund, imgdetail, detail, tips) VALUES
    (2001, 3000, 0, 0, 0, 1, 1, 'deal/2001a.png;deal/2001b.png',
     '4人火锅套餐：牛油锅底1份、毛肚1份、肥牛2份、羊肉1份、虾滑1份、鸭肠1份、黄喉1份、午餐肉1份、蔬菜拼盘1份、手工面1份、酸梅汤1扎。',
     '有效期至2027年3月31日；每张团购券限4人使用；周末及法定节假日通用；请提前1天预约。'),
    (2002, 3000, 0, 0, 0, 1, 1, 'deal/2002a.png',
     '100元代金券1张，全场通用，可叠加使用，酒水除外。',
     '不找零；每桌限用3张；可用积分850兑换。'),
    (2004, 3000, 1, 34, 0, 1, 0, 'deal/2004a.png;deal/2004b.png',
     '羊肉烩面2碗，凉拌黄瓜或凉拌豆腐皮1份。',
     '可到店付款，到店价34元；高峰时段可能需排队。'),
    (2006, 3000, 0, 0, 0, 0, 0, 'deal/2006a.png',
     '8寸水果生日蛋糕1个，含蜡烛与餐具，可写祝福语。',
     '需提前24小时预订；不支持退款。'),
    (2012, 3000, 1, 9, 0, 1, 1, '',
     '胡辣汤1碗，水煎包4个。',
     '早餐时段6:00-10:00使用；可到店付款。'),
    (2016, 3000, 0, 0, 0, 1, 1, 'deal/2016a.png',
     '小包午场欢唱3小时（12:00-18:00），含果盘1份。',
     '需提前电话预约；超时按门店价格收费；可用积分580兑换。'),
    (2034, 3000, 0, 0, 0, 1, 1, 'deal/2034a.png;deal/2034b.png;deal/2034c.png',
     '第一天：郑州出发，游览少林寺常住院、塔林、达摩洞；观看武术表演。第二天：三皇寨栈道徒步，下午返回郑州。',
     '行程需提前3天预约；门票含景区观光车；儿童1.2米以下免票。'),
    (2035, 3000, 0, 0, 0, 1, 0, 'deal/2035a.png',
     '少林寺景区门票与观光车往返套票，含少林寺常住院、塔林、初祖庵。',
     '当日有效；凭身份证入园。'),
    (2041, 3000, 0, 0, 0, 1, 1, '',
     '午市单人套餐：小锅底1份、荤菜2份、素菜2份、米饭1份。',
     '仅限工作日11:00-14:00使用。'),
    (2042, 3000, 1, 18, 0, 1, 1, 'deal/2042a.png',
     '羊肉汤1碗，烧饼2个，凉菜1份。',
     '冬至限定，活动即将结束；可到店付款。'),
    (2043, 3000, 0, 0, 0, 1, 1, '',
     '双人烛光晚餐：前菜、汤、牛排两份、甜品两份、红酒两杯。',
     '2027年1月1日起开售，需提前预约。'),
    (2044, 3001, 0, 0, 0, 0, 0, '',
     '双人烤肉畅吃，含饮料两杯。',
     '本券由合作团购网站提供，使用规则以其为准。'),
    (2045, 3000, 0, 0, 8, 1, 1, '',
     '行政套房1晚，含双人早餐与行政酒廊。',
     '暂停销售。');

-- The first reviews of a deal (comment type 2: a product's reviews).
CREATE TABLE deal_comment (
    commentid INTEGER PRIMARY KEY,
    productid INTEGER NOT NULL REFERENCES product (productid),
    nickname TEXT NOT NULL,
    commenttext TEXT NOT NULL,
    overallscore INTEGER NOT NULL,   -- 1 good, 2 fair, 3 poor
    overallassess INTEGER NOT NULL,  -- stars 0 to 5
    avgprice REAL NOT NULL,
    addtime TEXT NOT NULL
);

INSERT INTO deal_comment (commentid, productid, nickname, commenttext, overallscore, overallassess, avgprice,
                          addtime) VALUES
    (9001, 2001, '爱吃火锅的猫', '锅底很香，毛肚新鲜，服务员很热情，四个人吃得很饱。', 1, 5, 50, '2026-12-01 19:20:00'),
    (9002, 2001, '二七小王', '周末人有点多，等了半小时，味道不错。', 1, 4, 55, '2026-12-05 20:10:00'),
    (9003, 2001, '郑州吃货', '肥牛一般，其他都还可以。', 2, 3, 49.5, '2026-12-08 12:40:00'),
    (9004, 2001, 'lily', '性价比很高，下次还来。', 1, 5, 50, '2026-12-10 18:30:00'),
    (9005, 2004, '老郑州', '烩面筋道，汤很浓，就是凉菜少了点。', 1, 4, 18, '2026-11-28 12:00:00'),
    (9006, 2016, '麦霸', '音响效果好，果盘新鲜。', 1, 5, 29, '2026-12-06 15:00:00'),
    (9007, 2016, '小雨', '包间有点小。', 2, 3, 29, '2026-12-09 14:00:00'),
    (9008, 2034, '驴友阿杰', '行程安排合理，武术表演很精彩。', 1, 5, 120, '2026-10-03 09:00:00');
