-- The merchant pages: each merchant's facilities and trade details, the hair salons' stylists and
-- their works, and the customers' favourite merchants and products (type 1 merchant, 2 product).

CREATE TABLE partner_facility (
    partnerid INTEGER PRIMARY KEY REFERENCES partner (partnerid),
    wifi INTEGER NOT NULL DEFAULT 0,
    parking INTEGER NOT NULL DEFAULT 0,
    creditcard INTEGER NOT NULL DEFAULT 0,
    tradedetails TEXT NOT NULL DEFAULT ''  -- entries joined by "；", as the page splits them
);

CREATE TABLE stylist (
    customerid INTEGER PRIMARY KEY,
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    realname TEXT NOT NULL,
    positionname TEXT NOT NULL,
    description TEXT NOT NULL,
    picture TEXT NOT NULL,
    likednum INTEGER NOT NULL DEFAULT 0,
    commentnum INTEGER NOT NULL DEFAULT 0,
    subscribenum INTEGER NOT NULL DEFAULT 0,
    ordernum INTEGER NOT NULL
);

CREATE TABLE stylist_work (
    photoid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES stylist (customerid),
    picture TEXT NOT NULL
);

CREATE TABLE favorite (
    customerid INTEGER NOT NULL,
    type INTEGER NOT NULL,     -- 1 merchant, 2 product (deal or coupon)
    itemid INTEGER NOT NULL,
    addtime TEXT NOT NULL,
    PRIMARY KEY (customerid, type, itemid)
);

INSERT INTO partner_facility (partnerid, wifi, parking, creditcard, tradedetails) VALUES
    (1001, 1, 1, 1, '营业时间：10:00-22:00；人均消费：86元；包间：有，需提前预订；停车：商场地下停车场'),
    (1002, 1, 0, 1, '营业时间：11:00-23:00；人均消费：92元；特色：鸳鸯锅、老火锅'),
    (1003, 0, 0, 1, '营业时间：07:00-21:00；人均消费：32元；特色：羊肉烩面'),
    (1005, 1, 0, 1, '营业时间：08:00-21:30；预订：生日蛋糕需提前一天'),
    (1006, 1, 1, 1, '营业时间：11:00-14:00，17:00-21:30；人均消费：128元'),
    (1013, 1, 1, 1, '营业时间：10:00-次日02:00；包间：大中小包'),
    (1015, 1, 1, 1, '营业时间：09:00-次日01:00；影厅：8个，含IMAX'),
    (1019, 1, 1, 1, '营业时间：09:30-22:00；服务：洗剪吹、烫染、护理；预约：可在线预约发型师'),
    (1020, 1, 0, 1, '营业时间：10:00-21:30；服务：洗剪吹、烫染'),
    (1021, 0, 0, 0, '营业时间：10:00-21:00；服务：学生剪发');

INSERT INTO stylist (customerid, partnerid, realname, positionname, description, picture, likednum, commentnum,
                     subscribenum, ordernum) VALUES
    (20101, 1019, 'Tony', '创意总监', '从业12年，擅长短发造型与烫发设计。', 'stylist/20101.png', 328, 96, 512, 1),
    (20102, 1019, 'Kevin', '首席发型师', '日韩潮流发型，染发配色。', 'stylist/20102.png', 214, 61, 380, 2),
    (20103, 1020, '阿美', '资深发型师', '擅长女士长发护理与编发。', 'stylist/20103.png', 156, 40, 260, 3),
    (20201, 1020, '小杰', '发型总监', '男士精剪，油头造型。', 'stylist/20201.png', 120, 33, 205, 1),
    (20301, 1021, '阿伟', '发型师', '学生短发，快剪。', 'stylist/20301.png', 48, 12, 90, 1);

INSERT INTO stylist_work (photoid, customerid, picture) VALUES
    (30101, 20101, 'work/30101.png'),
    (30102, 20101, 'work/30102.png'),
    (30201, 20102, 'work/30201.png'),
    (30301, 20103, 'work/30301.png'),
    (30401, 20201, 'work/30401.png');

-- The seeded customer already likes the noodle shop and the hot-pot set.
INSERT INTO favorite (customerid, type, itemid, addtime) VALUES
    (10001, 1, 1003, '2026-12-01 12:00:00'),
    (10001, 2, 2001, '2026-12-02 12:00:00');
