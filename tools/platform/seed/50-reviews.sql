-- Reviews of merchants (commenttype 2) and of products (1), newest first in the lists, and their
-- photos. A photo is uploaded before its review and belongs to no review (commentid NULL) until one
-- names it; seeded photos are pictures of the picture host (picture), uploaded ones keep their JPEG
-- and the time they came (uploadtime, seconds since 1970 on the server's clock), so a photo no
-- review ever named can be removed.
-- overallscore: 1 good, 2 moderate, 3 poor.

CREATE TABLE review (
    commentid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL,
    nickname TEXT NOT NULL,
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    partnername TEXT NOT NULL,
    productid INTEGER NOT NULL DEFAULT 0,  -- 0: the merchant itself
    productname TEXT NOT NULL DEFAULT '',
    transid INTEGER NOT NULL DEFAULT 0,
    commenttype INTEGER NOT NULL,
    overallscore INTEGER NOT NULL,
    score1 INTEGER NOT NULL DEFAULT 0,
    score2 INTEGER NOT NULL DEFAULT 0,
    score3 INTEGER NOT NULL DEFAULT 0,
    score4 INTEGER NOT NULL DEFAULT 0,
    avgprice REAL NOT NULL DEFAULT 0,
    period TEXT NOT NULL DEFAULT '',
    content TEXT NOT NULL,
    addtime TEXT NOT NULL  -- yyyy-MM-dd HH:mm:ss, Beijing time
);

CREATE TABLE review_photo (
    photoid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL,
    commentid INTEGER REFERENCES review (commentid),
    position INTEGER NOT NULL DEFAULT 0,
    picture TEXT NOT NULL DEFAULT '',  -- seeded: a path below the picture host
    jpeg_base64 TEXT,                  -- uploaded: the JPEG as sent
    uploadtime INTEGER NOT NULL DEFAULT 0
);

INSERT INTO review (commentid, customerid, nickname, partnerid, partnername, productid, productname, commenttype,
                    overallscore, score1, score2, score3, score4, avgprice, content, addtime) VALUES
    (1, 0, '吃货阿杰', 1001, '蜀香源火锅(二七广场店)', 0, '', 2, 1, 5, 4, 5, 4, 90,
     '锅底很香，毛肚七上八下刚刚好，服务员很热情，周末人多要排队。', '2026-12-10 19:32:00'),
    (2, 0, '小鱼儿', 1001, '蜀香源火锅(二七广场店)', 2001, '【蜀香源火锅】4人火锅套餐，含锅底、毛肚、肥牛等12样', 1, 1, 5, 5, 4, 4, 50,
     '四个人吃得很饱，套餐分量足，团购很划算。', '2026-12-09 20:05:00'),
    (3, 0, '路过的风', 1001, '蜀香源火锅(二七广场店)', 0, '', 2, 2, 3, 3, 4, 3, 85,
     '味道还可以，就是上菜有点慢。', '2026-12-08 12:40:00'),
    (4, 10001, '郑州小吃货', 1003, '豫香阁烩面(人民路店)', 0, '', 2, 1, 5, 4, 4, 5, 30,
     '老字号，羊肉烩面汤头浓郁，面筋道，下次还来。', '2026-12-05 12:15:00'),
    (5, 10001, '郑州小吃货', 1001, '蜀香源火锅(二七广场店)', 3001, '【蜀香源火锅】凭券锅底半价', 1, 1, 4, 4, 5, 4, 88,
     '用券锅底半价，店员直接核销，很方便。', '2026-12-01 18:50:00'),
    (6, 0, '阿文', 1002, '老码头重庆火锅(花园路店)', 2003, '【老码头重庆火锅】双人套餐，鸳鸯锅底', 1, 3, 2, 2, 3, 2, 60,
     '鸳鸯锅的清汤太淡，辣锅不错。', '2026-11-28 21:10:00');

-- More reviews of 蜀香源, so that its list runs over two pages of twenty.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 22)
INSERT INTO review (customerid, nickname, partnerid, partnername, commenttype, overallscore, score1, score2, score3,
                    score4, avgprice, content, addtime)
SELECT 0, '食客' || i, 1001, '蜀香源火锅(二七广场店)', 2, 1 + (i % 3), 3 + (i % 3), 4, 4, 3 + (i % 2), 80 + i,
       '第' || i || '次来，' || CASE i % 3 WHEN 0 THEN '一如既往的好吃。' WHEN 1 THEN '毛肚和鸭肠都很新鲜。'
                                   ELSE '环境一般，味道不错。' END,
       datetime('2026-11-27 12:00:00', '-' || i || ' days')
FROM n;

INSERT INTO review_photo (customerid, commentid, position, picture) VALUES
    (0, 1, 0, 'merchant/1001.png'),
    (0, 1, 1, 'deal/2001.png'),
    (0, 1, 2, 'deal/2002.png'),
    (0, 2, 0, 'deal/2001.png'),
    (10001, 4, 0, 'merchant/1003.png'),
    (10001, 4, 1, 'deal/2004.png');
