-- Salon booking: the service categories, stylist positions and price bands of the booking's filter
-- bar, the bookable services (salon products of seed.sql with their category, position and band),
-- the salons that offer each, each stylist's position, and the customers' likes and comments of
-- stylists. A booking is a `reservation` (seed/70-vouchers.sql) holding its orders; a
-- stylist's slot is taken while a booking of it there is not cancelled or expired.

CREATE TABLE salon_category (
    zzmfcategoryid INTEGER PRIMARY KEY,
    zzmfcategoryname TEXT NOT NULL
);

CREATE TABLE salon_position (
    positionid INTEGER PRIMARY KEY,
    zzmfcategoryid INTEGER NOT NULL REFERENCES salon_category (zzmfcategoryid),
    positionname TEXT NOT NULL
);

CREATE TABLE salon_price (
    priceid INTEGER PRIMARY KEY,
    positionid INTEGER NOT NULL REFERENCES salon_position (positionid),
    startprice INTEGER NOT NULL,  -- whole yuan
    endprice INTEGER NOT NULL
);

CREATE TABLE salon_service (
    productid INTEGER PRIMARY KEY REFERENCES product (productid),
    zzmfcategoryid INTEGER NOT NULL REFERENCES salon_category (zzmfcategoryid),
    positionid INTEGER NOT NULL REFERENCES salon_position (positionid),
    priceid INTEGER NOT NULL REFERENCES salon_price (priceid),
    summary TEXT NOT NULL
);

CREATE TABLE salon_offer (
    productid INTEGER NOT NULL REFERENCES salon_service (productid),
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    PRIMARY KEY (productid, partnerid)
);

CREATE TABLE stylist_position (
    customerid INTEGER PRIMARY KEY REFERENCES stylist (customerid),
    positionid INTEGER NOT NULL REFERENCES salon_position (positionid)
);

-- A customer's liked stylists, newest last (the favourites list them newest first).
CREATE TABLE stylist_like (
    likeid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL,
    stylistid INTEGER NOT NULL REFERENCES stylist (customerid),
    photoid INTEGER NOT NULL DEFAULT 0,
    addtime TEXT NOT NULL,
    UNIQUE (customerid, stylistid)
);

CREATE TABLE stylist_comment (
    commentid INTEGER PRIMARY KEY,
    stylistid INTEGER NOT NULL REFERENCES stylist (customerid),
    customerid INTEGER NOT NULL,
    username TEXT NOT NULL,
    description TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX stylist_comment_by_stylist ON stylist_comment (stylistid, commentid);

INSERT INTO salon_category (zzmfcategoryid, zzmfcategoryname) VALUES
    (1, '洗剪吹'),
    (2, '烫染'),
    (3, '学生剪发');

INSERT INTO salon_position (positionid, zzmfcategoryid, positionname) VALUES
    (1, 1, '总监'),
    (2, 2, '首席发型师'),
    (3, 1, '发型师');

INSERT INTO salon_price (priceid, positionid, startprice, endprice) VALUES
    (1, 1, 30, 50),
    (2, 2, 200, 300),
    (3, 3, 20, 30),
    (4, 3, 10, 20);

INSERT INTO salon_service (productid, zzmfcategoryid, positionid, priceid, summary) VALUES
    (2025, 1, 1, 1, '总监亲自操刀，洗剪吹一条龙。'),
    (2026, 2, 2, 2, '烫发或染发任选，含护理。'),
    (2027, 1, 3, 3, '资深发型师洗剪吹。'),
    (2028, 3, 3, 4, '学生专享快剪。');

-- A salon offers only its own services (the product's partnerid).
INSERT INTO salon_offer (productid, partnerid) VALUES
    (2025, 1019),
    (2026, 1019),
    (2027, 1020),
    (2028, 1021);

-- A stylist's position is one of a service their own salon offers: the booking lists a service's
-- stylists from the salons that offer it.
INSERT INTO stylist_position (customerid, positionid) VALUES
    (20101, 1),
    (20102, 2),
    (20103, 3), (20201, 3), (20301, 3);

INSERT INTO stylist_comment (commentid, stylistid, customerid, username, description, addtime) VALUES
    (1, 20101, 10002, '小美', '剪得很精神，下次还找Tony。', '2026-11-20 15:02:00'),
    (2, 20101, 10003, '阿强', '手艺好，就是要等一会儿。', '2026-11-26 19:40:00');

-- 阿美 has eight, so her comment list runs past its seventh row.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO stylist_comment (commentid, stylistid, customerid, username, description, addtime)
SELECT 10 + i, 20103, 10200 + i, '顾客' || i, '第' || i || '次找阿美，编发很细致。', printf('2026-11-%02d 14:30:00', i)
FROM n;

-- The salon list measures its distances from here when the device has sent no position.
CREATE TABLE city_centre (
    citycode INTEGER PRIMARY KEY,
    longitude REAL NOT NULL,
    latitude REAL NOT NULL
);

INSERT INTO city_centre (citycode, longitude, latitude) VALUES
    (122001, 113.6254, 34.7466),
    (122002, 114.3075, 34.7971),
    (122003, 112.4540, 34.6197);
