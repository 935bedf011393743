-- The data a fresh quorvi-platform database starts with: the home province's
-- capital 郑州 (city 122001, province 122) with its districts and business
-- zones, the category tree, merchants with their deals and coupons,
-- advertisements, the welcome picture and one customer.
--
-- Sample account: phone 13838371234, password quorvi123 (stored as the MD5
-- of the password; the client sends it DES-encrypted).
--
-- Codes: a district is its city's code followed by two digits, a business
-- zone its district's code followed by two more; both stay within 32 bits,
-- as the client compares them as integers. Pictures are paths below the
-- picture host (http://img.<domain>/pictures/...), made on request.

CREATE TABLE category (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    ordernum INTEGER NOT NULL,
    parentid INTEGER NOT NULL  -- 0 for a top category
);

CREATE TABLE district (
    code INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    ordernum INTEGER NOT NULL,
    citycode INTEGER NOT NULL
);

CREATE TABLE bizzone (
    code INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    ordernum INTEGER NOT NULL,
    districtcode INTEGER NOT NULL REFERENCES district (code),
    longitude REAL NOT NULL,
    latitude REAL NOT NULL,
    radius INTEGER NOT NULL  -- metres
);

CREATE TABLE partner (
    partnerid INTEGER PRIMARY KEY,
    partnername TEXT NOT NULL,
    address TEXT NOT NULL,
    phone TEXT NOT NULL,
    picture TEXT NOT NULL,
    longitude REAL NOT NULL,
    latitude REAL NOT NULL,
    citycode INTEGER NOT NULL,
    districtcode INTEGER NOT NULL REFERENCES district (code),
    bizzonecode INTEGER NOT NULL REFERENCES bizzone (code),
    category INTEGER NOT NULL REFERENCES category (id),
    subcategory INTEGER NOT NULL REFERENCES category (id),
    partnerlevel INTEGER NOT NULL DEFAULT 0,  -- 1: alliance merchant
    groupid INTEGER NOT NULL DEFAULT 0,       -- chain, 0: none
    avgprice REAL NOT NULL,
    commentnum INTEGER NOT NULL,
    goodcommentnum INTEGER NOT NULL,
    downloadnum INTEGER NOT NULL,
    likenum INTEGER NOT NULL,
    score1 REAL NOT NULL,
    score2 REAL NOT NULL,
    score3 REAL NOT NULL,
    score4 REAL NOT NULL,
    recommendnum INTEGER NOT NULL,
    addtime TEXT NOT NULL,
    description TEXT NOT NULL
);

CREATE TABLE product (
    productid INTEGER PRIMARY KEY,
    producttype INTEGER NOT NULL,  -- 1 coupon, 2 deal
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    productname TEXT NOT NULL,     -- "【merchant】offer"
    primeprice REAL NOT NULL,
    onlineprice REAL NOT NULL,
    couponvalue REAL NOT NULL DEFAULT 0,
    coupondiscount INTEGER NOT NULL DEFAULT 0,  -- tenths: 85 is 8.5折
    ordernumber INTEGER NOT NULL,  -- sold or downloaded
    maxnumber INTEGER NOT NULL,
    nownumber INTEGER NOT NULL,
    allowpointbuy INTEGER NOT NULL DEFAULT 0,
    point INTEGER NOT NULL DEFAULT 0,
    begindate TEXT NOT NULL,
    enddate TEXT NOT NULL,
    picture TEXT NOT NULL
);

CREATE TABLE advertisement (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL,      -- 1 slider, 2 picture ad
    title TEXT NOT NULL,
    text TEXT NOT NULL,
    picture TEXT NOT NULL,
    linktype INTEGER NOT NULL,  -- 0 web page, 1 merchant, 2 coupon, 3 deal
    relationid INTEGER NOT NULL,
    linkurl TEXT NOT NULL,
    ordernum INTEGER NOT NULL,
    citycode INTEGER NOT NULL
);

CREATE TABLE welcome (
    id INTEGER PRIMARY KEY,
    picture TEXT NOT NULL,
    citycode INTEGER NOT NULL  -- 0: any city
);

CREATE TABLE customer (
    customerid INTEGER PRIMARY KEY,
    msisdn TEXT NOT NULL UNIQUE,
    password_md5 TEXT NOT NULL,
    loginname TEXT NOT NULL,
    nickname TEXT NOT NULL,
    sex INTEGER NOT NULL,            -- 1 male
    customerlevel INTEGER NOT NULL,  -- 0, 1, 2, 4 or 8
    honorscore INTEGER NOT NULL,
    letternum INTEGER NOT NULL,
    provincecode TEXT NOT NULL,
    citycode TEXT NOT NULL,
    mobileprovincecode TEXT NOT NULL,
    mobilecitycode TEXT NOT NULL,
    integral INTEGER NOT NULL,       -- points
    wealth REAL NOT NULL,            -- wealth coins, yuan
    carriermobile INTEGER NOT NULL   -- 1: a number of the partner carrier
);

-- Filled by the behaviour service.
CREATE TABLE device_registration (
    id INTEGER PRIMARY KEY,
    deviceid TEXT NOT NULL,
    devicetoken TEXT NOT NULL,
    customerid INTEGER NOT NULL,
    address TEXT NOT NULL,
    longitude TEXT NOT NULL,
    latitude TEXT NOT NULL,
    logintime TEXT NOT NULL
);

INSERT INTO category (id, name, ordernum, parentid) VALUES
    (1, '餐饮美食', 1, 0),
    (9, '火锅', 1, 1),
    (10, '豫菜', 2, 1),
    (12, '西餐', 3, 1),
    (13, '小吃快餐', 4, 1),
    (17, '蛋糕甜点', 5, 1),
    (21, '自助餐', 6, 1),
    (105, '烤肉', 7, 1),
    (2, '休闲娱乐', 2, 0),
    (31, 'KTV', 1, 2),
    (33, '电影', 2, 2),
    (34, '足疗按摩', 3, 2),
    (35, '健身运动', 4, 2),
    (3, '美容美发', 3, 0),
    (140, '美发', 1, 3),
    (62, '美容SPA', 2, 3),
    (63, '美甲', 3, 3),
    (4, '酒店', 4, 0),
    (65, '住宿', 1, 4),
    (66, '经济型酒店', 2, 4),
    (5, '购物', 5, 0),
    (80, '商场百货', 1, 5),
    (81, '超市便利', 2, 5),
    (6, '旅游', 6, 0),
    (90, '景点门票', 1, 6),
    (91, '周边游', 2, 6),
    (7, '生活服务', 7, 0),
    (100, '摄影写真', 1, 7),
    (101, '洗衣', 2, 7),
    (102, '汽车服务', 3, 7);

INSERT INTO district (code, name, ordernum, citycode) VALUES
    (12200101, '中原区', 1, 122001),
    (12200102, '二七区', 2, 122001),
    (12200103, '管城回族区', 3, 122001),
    (12200104, '金水区', 4, 122001),
    (12200105, '上街区', 5, 122001),
    (12200106, '惠济区', 6, 122001),
    (12200107, '中牟县', 7, 122001),
    (12200108, '巩义市', 8, 122001),
    (12200109, '荥阳市', 9, 122001),
    (12200110, '新密市', 10, 122001),
    (12200111, '新郑市', 11, 122001),
    (12200112, '登封市', 12, 122001);

INSERT INTO bizzone (code, name, ordernum, districtcode, longitude, latitude, radius) VALUES
    (1220010101, '碧沙岗', 1, 12200101, 113.6436, 34.7612, 1500),
    (1220010102, '绿城广场', 2, 12200101, 113.6347, 34.7648, 1500),
    (1220010103, '秦岭路', 3, 12200101, 113.6108, 34.7667, 2000),
    (1220010201, '二七广场', 1, 12200102, 113.6785, 34.7631, 1000),
    (1220010202, '德化街', 2, 12200102, 113.6801, 34.7659, 800),
    (1220010203, '大学路', 3, 12200102, 113.6689, 34.7367, 1500),
    (1220010301, '紫荆山', 1, 12200103, 113.6928, 34.7688, 1200),
    (1220010302, '商城遗址', 2, 12200103, 113.7033, 34.7620, 1200),
    (1220010401, '花园路', 1, 12200104, 113.6866, 34.8021, 1500),
    (1220010402, '经三路', 2, 12200104, 113.6994, 34.7912, 1200),
    (1220010403, '农业路', 3, 12200104, 113.6942, 34.8061, 1500),
    (1220010404, '郑东新区CBD', 4, 12200104, 113.7416, 34.7778, 2500),
    (1220010501, '上街中心', 1, 12200105, 113.3047, 34.8129, 2000),
    (1220010601, '惠济万达', 1, 12200106, 113.6255, 34.8676, 2000),
    (1220010602, '花园口', 2, 12200106, 113.6668, 34.9158, 3000),
    (1220010701, '中牟县城', 1, 12200107, 113.9827, 34.7248, 3000),
    (1220010801, '巩义市区', 1, 12200108, 113.0287, 34.7536, 3000),
    (1220010901, '荥阳城区', 1, 12200109, 113.3894, 34.7925, 3000),
    (1220011001, '新密城区', 1, 12200110, 113.3977, 34.5448, 3000),
    (1220011101, '新郑城区', 1, 12200111, 113.7466, 34.4016, 3000),
    (1220011102, '龙湖', 2, 12200111, 113.7586, 34.5538, 3000),
    (1220011201, '登封城区', 1, 12200112, 113.0566, 34.4589, 3000),
    (1220011202, '少林寺', 2, 12200112, 112.9488, 34.5147, 2000);

INSERT INTO partner (partnerid, partnername, address, phone, picture, longitude, latitude, citycode,
                     districtcode, bizzonecode, category, subcategory, partnerlevel, groupid, avgprice,
                     commentnum, goodcommentnum, downloadnum, likenum, score1, score2, score3, score4,
                     recommendnum, addtime, description) VALUES
    (1001, '蜀香源火锅(二七广场店)', '郑州市二七区德化街58号3楼', '0371-66231188', 'merchant/1001.png', 113.6794, 34.7641, 122001, 12200102, 1220010201, 1, 9, 1, 11, 86, 1236, 1088, 3420, 512, 4.6, 4.5, 4.4, 4.3, 98, '2014-03-02 10:00:00', '正宗川味牛油火锅，毛肚鲜嫩，锅底现炒。'),
    (1002, '老码头重庆火锅(花园路店)', '郑州市金水区花园路39号国贸中心5楼', '0371-65952266', 'merchant/1002.png', 113.6871, 34.8013, 122001, 12200104, 1220010401, 1, 9, 1, 12, 92, 842, 716, 2150, 388, 4.5, 4.4, 4.6, 4.2, 90, '2014-04-11 10:00:00', '重庆老火锅，麻辣鲜香，适合朋友聚餐。'),
    (1003, '豫香阁烩面(人民路店)', '郑州市金水区人民路21号', '0371-66250718', 'merchant/1003.png', 113.6889, 34.7735, 122001, 12200104, 1220010402, 1, 10, 0, 0, 32, 2310, 2105, 5120, 930, 4.7, 4.3, 4.2, 4.6, 95, '2013-11-20 10:00:00', '三十年老店，羊肉烩面汤浓面筋。'),
    (1004, '黄河人家豫菜馆', '郑州市惠济区花园口镇黄河大堤南路8号', '0371-63398899', 'merchant/1004.png', 113.6652, 34.9132, 122001, 12200106, 1220010602, 1, 10, 0, 0, 75, 468, 402, 980, 160, 4.4, 4.5, 4.3, 4.1, 70, '2014-05-06 10:00:00', '黄河鲤鱼焙面、烩菜，临河而坐。'),
    (1005, '甜心坊蛋糕(紫荆山店)', '郑州市管城回族区紫荆山路60号', '0371-66328012', 'merchant/1005.png', 113.6935, 34.7679, 122001, 12200103, 1220010301, 1, 17, 0, 13, 38, 655, 590, 1830, 420, 4.5, 4.6, 4.2, 4.4, 76, '2014-06-18 10:00:00', '现烤面包与生日蛋糕，可预订送货。'),
    (1006, '海韵自助餐厅(CBD店)', '郑州市金水区商务外环路20号海联大厦2楼', '0371-55690088', 'merchant/1006.png', 113.7402, 34.7791, 122001, 12200104, 1220010404, 1, 21, 1, 0, 128, 1520, 1302, 2600, 701, 4.3, 4.6, 4.5, 4.2, 88, '2014-02-14 10:00:00', '海鲜自助，三文鱼、生蚝不限量供应。'),
    (1007, '韩宫烤肉(碧沙岗店)', '郑州市中原区建设路116号', '0371-67889912', 'merchant/1007.png', 113.6441, 34.7608, 122001, 12200101, 1220010101, 1, 105, 0, 0, 68, 734, 611, 1450, 256, 4.4, 4.2, 4.3, 4.0, 66, '2014-07-01 10:00:00', '韩式炭火烤肉，石锅拌饭。'),
    (1008, '牛排时光西餐厅(农业路店)', '郑州市金水区农业路72号', '0371-63852211', 'merchant/1008.png', 113.6950, 34.8057, 122001, 12200104, 1220010403, 1, 12, 0, 0, 105, 389, 341, 760, 198, 4.3, 4.7, 4.5, 4.1, 61, '2014-08-09 10:00:00', '澳洲进口牛排，环境安静。'),
    (1009, '老城根胡辣汤(德化街店)', '郑州市二七区德化街12号', '0371-66978830', 'merchant/1009.png', 113.6808, 34.7664, 122001, 12200102, 1220010202, 1, 13, 0, 0, 15, 1980, 1702, 4300, 860, 4.6, 3.9, 4.0, 4.7, 85, '2013-09-15 10:00:00', '地道胡辣汤配水煎包，早餐首选。'),
    (1010, '炭火记烤肉(大学路店)', '郑州市二七区大学路80号', '0371-68932455', 'merchant/1010.png', 113.6695, 34.7371, 122001, 12200102, 1220010203, 1, 105, 0, 0, 55, 512, 433, 1120, 205, 4.2, 4.0, 4.1, 4.3, 58, '2014-09-21 10:00:00', '东北炭火烤肉，学生聚会好去处。'),
    (1011, '枣乡农家菜', '郑州市新郑市中华北路199号', '0371-62698866', 'merchant/1011.png', 113.7471, 34.4031, 122001, 12200111, 1220011101, 1, 10, 0, 0, 48, 206, 180, 340, 72, 4.3, 4.1, 4.0, 4.5, 40, '2014-10-03 10:00:00', '农家土菜，红枣宴。'),
    (1012, '河洛饭庄', '郑州市巩义市杜甫路88号', '0371-64352277', 'merchant/1012.png', 113.0301, 34.7541, 122001, 12200108, 1220010801, 1, 10, 0, 0, 58, 187, 160, 290, 64, 4.2, 4.2, 4.1, 4.3, 36, '2014-10-12 10:00:00', '河洛风味宴席，包间宽敞。'),
    (1013, '星光量贩KTV(二七广场店)', '郑州市二七区解放路99号6楼', '0371-66226677', 'merchant/1013.png', 113.6772, 34.7627, 122001, 12200102, 1220010201, 2, 31, 1, 21, 98, 903, 781, 2890, 430, 4.3, 4.5, 4.4, 4.2, 80, '2014-01-25 10:00:00', '大中小包间齐全，音响一流。'),
    (1014, '欢唱KTV(经三路店)', '郑州市金水区经三路36号', '0371-65779900', 'merchant/1014.png', 113.6990, 34.7908, 122001, 12200104, 1220010402, 2, 31, 0, 21, 88, 466, 388, 1510, 230, 4.1, 4.3, 4.2, 4.0, 62, '2014-05-30 10:00:00', '欢唱连锁，午夜场特惠。'),
    (1015, '绿城国际影城(二七店)', '郑州市二七区大学路与航海路交叉口', '0371-68868899', 'merchant/1015.png', 113.6702, 34.7355, 122001, 12200102, 1220010203, 2, 33, 1, 0, 45, 1677, 1490, 5200, 980, 4.5, 4.6, 4.5, 4.4, 92, '2013-12-08 10:00:00', '8个影厅，IMAX巨幕，停车方便。'),
    (1016, '星河影城(CBD店)', '郑州市金水区商务内环路9号', '0371-55692288', 'merchant/1016.png', 113.7421, 34.7769, 122001, 12200104, 1220010404, 2, 33, 0, 0, 50, 721, 640, 2400, 410, 4.4, 4.5, 4.6, 4.3, 74, '2014-06-01 10:00:00', '新装修影城，座椅舒适。'),
    (1017, '足道养生会所(紫荆山店)', '郑州市管城回族区城东路45号', '0371-66329966', 'merchant/1017.png', 113.6941, 34.7701, 122001, 12200103, 1220010301, 2, 34, 0, 0, 128, 344, 297, 690, 150, 4.4, 4.5, 4.3, 4.2, 52, '2014-07-19 10:00:00', '中药泡脚，专业推拿。'),
    (1018, '动力健身(碧沙岗店)', '郑州市中原区嵩山北路28号', '0371-67662233', 'merchant/1018.png', 113.6430, 34.7620, 122001, 12200101, 1220010101, 2, 35, 0, 0, 60, 158, 131, 420, 88, 4.2, 4.3, 4.4, 4.0, 38, '2014-11-02 10:00:00', '器械齐全，私教一对一。'),
    (1019, '名剪造型(花园路店)', '郑州市金水区花园路118号', '0371-65931155', 'merchant/1019.png', 113.6860, 34.8030, 122001, 12200104, 1220010401, 3, 140, 1, 31, 78, 612, 548, 1960, 520, 4.6, 4.5, 4.7, 4.3, 86, '2014-03-15 10:00:00', '资深发型师团队，烫染护理。'),
    (1020, '丝艺美发沙龙(经三路店)', '郑州市金水区经三路58号', '0371-65787766', 'merchant/1020.png', 113.6998, 34.7920, 122001, 12200104, 1220010402, 3, 140, 0, 31, 65, 402, 352, 1240, 310, 4.5, 4.4, 4.5, 4.2, 72, '2014-04-28 10:00:00', '日韩潮流发型，预约免排队。'),
    (1021, '尚美造型(大学路店)', '郑州市二七区大学路45号', '0371-68937788', 'merchant/1021.png', 113.6683, 34.7380, 122001, 12200102, 1220010203, 3, 140, 0, 0, 45, 288, 240, 810, 190, 4.3, 4.2, 4.3, 4.4, 55, '2014-08-20 10:00:00', '学生价剪发，手艺好。'),
    (1022, '悦容美容SPA(CBD店)', '郑州市金水区商务外环路18号', '0371-55697700', 'merchant/1022.png', 113.7398, 34.7785, 122001, 12200104, 1220010404, 3, 62, 1, 0, 198, 235, 214, 530, 175, 4.6, 4.7, 4.6, 4.3, 60, '2014-09-09 10:00:00', '面部护理、精油SPA。'),
    (1023, '指尖艺术美甲(德化街店)', '郑州市二七区德化街76号', '0371-66959988', 'merchant/1023.png', 113.6812, 34.7655, 122001, 12200102, 1220010202, 3, 63, 0, 0, 58, 197, 176, 620, 140, 4.5, 4.4, 4.5, 4.3, 45, '2014-10-18 10:00:00', '日式美甲，款式新颖。'),
    (1024, '绿城假日酒店', '郑州市中原区中原中路168号', '0371-67586666', 'merchant/1024.png', 113.6341, 34.7651, 122001, 12200101, 1220010102, 4, 65, 1, 0, 368, 510, 455, 860, 230, 4.5, 4.6, 4.6, 4.4, 68, '2013-10-10 10:00:00', '四星级商务酒店，含双早。'),
    (1025, '客栈快捷酒店(火车站店)', '郑州市二七区福寿街15号', '0371-66712233', 'merchant/1025.png', 113.6762, 34.7589, 122001, 12200102, 1220010201, 4, 66, 0, 0, 158, 880, 702, 1320, 190, 4.0, 4.1, 4.2, 4.3, 50, '2014-02-02 10:00:00', '距火车站步行5分钟，干净实惠。'),
    (1026, '中原百货(二七店)', '郑州市二七区二七路200号', '0371-66258888', 'merchant/1026.png', 113.6779, 34.7648, 122001, 12200102, 1220010201, 5, 80, 0, 0, 300, 320, 268, 1100, 160, 4.2, 4.4, 4.3, 4.1, 48, '2013-08-08 10:00:00', '老牌百货商场，化妆品、服饰齐全。'),
    (1027, '邻家超市(农业路店)', '郑州市金水区农业路与文化路交叉口', '0371-63829900', 'merchant/1027.png', 113.6932, 34.8066, 122001, 12200104, 1220010403, 5, 81, 0, 0, 50, 145, 120, 480, 60, 4.1, 4.0, 4.2, 4.3, 30, '2014-11-11 10:00:00', '24小时便利超市。'),
    (1028, '嵩山少林景区游客中心', '郑州市登封市少林大道1号', '0371-62745166', 'merchant/1028.png', 112.9512, 34.5139, 122001, 12200112, 1220011202, 6, 90, 1, 0, 100, 1320, 1190, 3800, 1020, 4.7, 4.6, 4.5, 4.4, 96, '2013-07-01 10:00:00', '少林寺、塔林、三皇寨门票与观光车。'),
    (1029, '黄河风景名胜区游客中心', '郑州市惠济区江山路黄河风景区', '0371-63610011', 'merchant/1029.png', 113.5201, 34.9380, 122001, 12200106, 1220010602, 6, 90, 0, 0, 60, 640, 571, 2100, 450, 4.5, 4.4, 4.3, 4.2, 82, '2013-07-15 10:00:00', '炎黄二帝巨塑，黄河游览区。'),
    (1030, '时光印象摄影(花园路店)', '郑州市金水区花园路与纬五路交叉口', '0371-65728899', 'merchant/1030.png', 113.6858, 34.7889, 122001, 12200104, 1220010401, 7, 100, 0, 0, 399, 176, 158, 460, 120, 4.6, 4.5, 4.5, 4.2, 42, '2014-09-30 10:00:00', '婚纱照、儿童照、证件照。');

-- Deals (product type 2).
INSERT INTO product (productid, producttype, partnerid, productname, primeprice, onlineprice, ordernumber,
                     maxnumber, nownumber, allowpointbuy, point, begindate, enddate, picture) VALUES
    (2001, 2, 1001, '【蜀香源火锅】4人火锅套餐，含锅底、毛肚、肥牛等12样', 328, 198, 1862, 5000, 1862, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2001.png'),
    (2002, 2, 1001, '【蜀香源火锅】100元代金券，全场通用', 100, 85, 3210, 10000, 3210, 1, 850, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2002.png'),
    (2003, 2, 1002, '【老码头重庆火锅】双人套餐，鸳鸯锅底', 198, 118, 986, 3000, 986, 0, 0, '2026-10-15 00:00:00', '2027-02-28 23:59:59', 'deal/2003.png'),
    (2004, 2, 1003, '【豫香阁烩面】羊肉烩面两碗加凉菜一份', 56, 36, 4521, 20000, 4521, 0, 0, '2026-09-01 00:00:00', '2027-06-30 23:59:59', 'deal/2004.png'),
    (2005, 2, 1004, '【黄河人家】黄河鲤鱼焙面4-6人餐', 468, 298, 312, 1000, 312, 0, 0, '2026-11-15 00:00:00', '2027-04-30 23:59:59', 'deal/2005.png'),
    (2006, 2, 1005, '【甜心坊蛋糕】8寸水果生日蛋糕', 168, 99, 1288, 3000, 1288, 1, 990, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2006.png'),
    (2007, 2, 1005, '【甜心坊蛋糕】50元代金券', 50, 40, 2014, 8000, 2014, 0, 0, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2007.png'),
    (2008, 2, 1006, '【海韵自助餐厅】工作日午餐自助1位', 158, 108, 2756, 8000, 2756, 0, 0, '2026-11-01 00:00:00', '2027-01-31 23:59:59', 'deal/2008.png'),
    (2009, 2, 1006, '【海韵自助餐厅】周末晚餐自助1位', 198, 148, 1390, 5000, 1390, 0, 0, '2026-11-01 00:00:00', '2027-01-31 23:59:59', 'deal/2009.png'),
    (2010, 2, 1007, '【韩宫烤肉】双人烤肉套餐', 188, 119, 804, 3000, 804, 0, 0, '2026-10-20 00:00:00', '2027-03-20 23:59:59', 'deal/2010.png'),
    (2011, 2, 1008, '【牛排时光】双人西餐套餐，含牛排两份', 296, 168, 540, 2000, 540, 0, 0, '2026-11-01 00:00:00', '2027-02-14 23:59:59', 'deal/2011.png'),
    (2012, 2, 1009, '【老城根胡辣汤】早餐套餐：胡辣汤加水煎包', 14, 9.9, 6120, 30000, 6120, 0, 0, '2026-09-01 00:00:00', '2027-08-31 23:59:59', 'deal/2012.png'),
    (2013, 2, 1010, '【炭火记烤肉】4人烤肉畅吃', 276, 168, 432, 2000, 432, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2013.png'),
    (2014, 2, 1011, '【枣乡农家菜】6人红枣宴', 398, 268, 96, 500, 96, 0, 0, '2026-11-01 00:00:00', '2027-05-31 23:59:59', 'deal/2014.png'),
    (2015, 2, 1012, '【河洛饭庄】10人宴席套餐', 1288, 888, 48, 200, 48, 0, 0, '2026-11-01 00:00:00', '2027-05-31 23:59:59', 'deal/2015.png'),
    (2016, 2, 1013, '【星光量贩KTV】小包午场欢唱3小时', 168, 58, 2210, 8000, 2210, 1, 580, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2016.png'),
    (2017, 2, 1013, '【星光量贩KTV】中包晚场欢唱3小时含啤酒12支', 498, 238, 876, 3000, 876, 0, 0, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2017.png'),
    (2018, 2, 1014, '【欢唱KTV】小包夜场畅唱至凌晨2点', 198, 78, 640, 3000, 640, 0, 0, '2026-11-01 00:00:00', '2027-02-28 23:59:59', 'deal/2018.png'),
    (2019, 2, 1015, '【绿城国际影城】2D电影票1张', 80, 35, 8930, 50000, 8930, 1, 350, '2026-09-01 00:00:00', '2027-06-30 23:59:59', 'deal/2019.png'),
    (2020, 2, 1015, '【绿城国际影城】IMAX电影票1张', 120, 65, 2130, 10000, 2130, 0, 0, '2026-09-01 00:00:00', '2027-06-30 23:59:59', 'deal/2020.png'),
    (2021, 2, 1016, '【星河影城】双人观影套餐，含爆米花可乐', 160, 79, 1564, 8000, 1564, 0, 0, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2021.png'),
    (2022, 2, 1017, '【足道养生会所】中药足疗60分钟', 128, 68, 1108, 5000, 1108, 0, 0, '2026-10-01 00:00:00', '2027-04-30 23:59:59', 'deal/2022.png'),
    (2023, 2, 1017, '【足道养生会所】全身推拿90分钟', 228, 128, 463, 2000, 463, 0, 0, '2026-10-01 00:00:00', '2027-04-30 23:59:59', 'deal/2023.png'),
    (2024, 2, 1018, '【动力健身】月卡一张', 399, 199, 212, 1000, 212, 0, 0, '2026-11-01 00:00:00', '2027-06-30 23:59:59', 'deal/2024.png'),
    (2025, 2, 1019, '【名剪造型】总监洗剪吹', 88, 38, 1650, 6000, 1650, 1, 380, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2025.png'),
    (2026, 2, 1019, '【名剪造型】烫发或染发任选，含护理', 598, 228, 723, 3000, 723, 0, 0, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2026.png'),
    (2027, 2, 1020, '【丝艺美发沙龙】洗剪吹单人', 58, 25, 1320, 5000, 1320, 0, 0, '2026-11-01 00:00:00', '2027-04-30 23:59:59', 'deal/2027.png'),
    (2028, 2, 1021, '【尚美造型】学生剪发', 30, 15, 2480, 10000, 2480, 0, 0, '2026-09-01 00:00:00', '2027-06-30 23:59:59', 'deal/2028.png'),
    (2029, 2, 1022, '【悦容美容SPA】面部深层清洁护理', 388, 168, 305, 1500, 305, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2029.png'),
    (2030, 2, 1023, '【指尖艺术美甲】日式光疗美甲', 168, 88, 566, 3000, 566, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2030.png'),
    (2031, 2, 1024, '【绿城假日酒店】高级大床房1晚含双早', 688, 368, 402, 1500, 402, 0, 0, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'deal/2031.png'),
    (2032, 2, 1025, '【客栈快捷酒店】标准间1晚', 218, 128, 1210, 5000, 1210, 0, 0, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'deal/2032.png'),
    (2033, 2, 1026, '【中原百货】200元购物卡', 200, 180, 380, 2000, 380, 0, 0, '2026-11-01 00:00:00', '2027-01-31 23:59:59', 'deal/2033.png'),
    (2034, 2, 1028, '【嵩山少林景区】成人门票1张', 100, 80, 3380, 20000, 3380, 0, 0, '2026-09-01 00:00:00', '2027-08-31 23:59:59', 'deal/2034.png'),
    (2035, 2, 1028, '【嵩山少林景区】门票加观光车套票', 135, 99, 1240, 10000, 1240, 0, 0, '2026-09-01 00:00:00', '2027-08-31 23:59:59', 'deal/2035.png'),
    (2036, 2, 1029, '【黄河风景名胜区】成人门票1张', 60, 45, 1980, 10000, 1980, 1, 450, '2026-09-01 00:00:00', '2027-08-31 23:59:59', 'deal/2036.png'),
    (2037, 2, 1030, '【时光印象摄影】儿童写真套系', 1280, 599, 88, 500, 88, 0, 0, '2026-11-01 00:00:00', '2027-06-30 23:59:59', 'deal/2037.png'),
    (2038, 2, 1030, '【时光印象摄影】证件照一版加精修', 60, 29, 640, 5000, 640, 0, 0, '2026-11-01 00:00:00', '2027-06-30 23:59:59', 'deal/2038.png'),
    (2039, 2, 1003, '【豫香阁烩面】4人家常菜套餐', 168, 99, 812, 3000, 812, 0, 0, '2026-10-01 00:00:00', '2027-06-30 23:59:59', 'deal/2039.png'),
    (2040, 2, 1007, '【韩宫烤肉】50元代金券', 50, 39, 1475, 8000, 1475, 0, 0, '2026-10-20 00:00:00', '2027-03-20 23:59:59', 'deal/2040.png');

-- Coupons (product type 1): downloaded free, shown at the shop.
INSERT INTO product (productid, producttype, partnerid, productname, primeprice, onlineprice, couponvalue,
                     coupondiscount, ordernumber, maxnumber, nownumber, begindate, enddate, picture) VALUES
    (3001, 1, 1001, '【蜀香源火锅】凭券锅底半价', 0, 0, 29, 0, 2310, 100000, 2310, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3001.png'),
    (3002, 1, 1002, '【老码头重庆火锅】凭券菜品88折', 0, 0, 0, 88, 1502, 100000, 1502, '2026-10-15 00:00:00', '2027-02-28 23:59:59', 'coupon/3002.png'),
    (3003, 1, 1003, '【豫香阁烩面】凭券赠凉菜一份', 0, 0, 8, 0, 3320, 100000, 3320, '2026-09-01 00:00:00', '2027-06-30 23:59:59', 'coupon/3003.png'),
    (3004, 1, 1005, '【甜心坊蛋糕】凭券面包9折', 0, 0, 0, 90, 1876, 100000, 1876, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3004.png'),
    (3005, 1, 1006, '【海韵自助餐厅】凭券赠饮品一杯', 0, 0, 12, 0, 1204, 100000, 1204, '2026-11-01 00:00:00', '2027-01-31 23:59:59', 'coupon/3005.png'),
    (3006, 1, 1007, '【韩宫烤肉】凭券满100减15', 0, 0, 15, 0, 990, 100000, 990, '2026-10-20 00:00:00', '2027-03-20 23:59:59', 'coupon/3006.png'),
    (3007, 1, 1008, '【牛排时光】凭券甜品免费', 0, 0, 26, 0, 455, 100000, 455, '2026-11-01 00:00:00', '2027-02-14 23:59:59', 'coupon/3007.png'),
    (3008, 1, 1009, '【老城根胡辣汤】凭券赠豆沫一碗', 0, 0, 3, 0, 2874, 100000, 2874, '2026-09-01 00:00:00', '2027-08-31 23:59:59', 'coupon/3008.png'),
    (3009, 1, 1010, '【炭火记烤肉】凭券酒水8折', 0, 0, 0, 80, 612, 100000, 612, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3009.png'),
    (3010, 1, 1013, '【星光量贩KTV】凭券赠果盘一份', 0, 0, 38, 0, 1730, 100000, 1730, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3010.png'),
    (3011, 1, 1014, '【欢唱KTV】凭券包间费9折', 0, 0, 0, 90, 820, 100000, 820, '2026-11-01 00:00:00', '2027-02-28 23:59:59', 'coupon/3011.png'),
    (3012, 1, 1016, '【星河影城】凭券爆米花买一送一', 0, 0, 15, 0, 1960, 100000, 1960, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3012.png'),
    (3013, 1, 1017, '【足道养生会所】凭券足疗85折', 0, 0, 0, 85, 742, 100000, 742, '2026-10-01 00:00:00', '2027-04-30 23:59:59', 'coupon/3013.png'),
    (3014, 1, 1019, '【名剪造型】凭券护理8折', 0, 0, 0, 80, 1120, 100000, 1120, '2026-10-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3014.png'),
    (3015, 1, 1020, '【丝艺美发沙龙】凭券烫染75折', 0, 0, 0, 75, 704, 100000, 704, '2026-11-01 00:00:00', '2027-04-30 23:59:59', 'coupon/3015.png'),
    (3016, 1, 1022, '【悦容美容SPA】凭券首次体验6折', 0, 0, 0, 60, 388, 100000, 388, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3016.png'),
    (3017, 1, 1024, '【绿城假日酒店】凭券餐厅9折', 0, 0, 0, 90, 265, 100000, 265, '2026-11-01 00:00:00', '2027-03-31 23:59:59', 'coupon/3017.png'),
    (3018, 1, 1026, '【中原百货】凭券满300减30', 0, 0, 30, 0, 1422, 100000, 1422, '2026-11-01 00:00:00', '2027-01-31 23:59:59', 'coupon/3018.png'),
    (3019, 1, 1027, '【邻家超市】凭券满50减5', 0, 0, 5, 0, 2080, 100000, 2080, '2026-11-01 00:00:00', '2027-06-30 23:59:59', 'coupon/3019.png'),
    (3020, 1, 1030, '【时光印象摄影】凭券加送精修5张', 0, 0, 100, 0, 210, 100000, 210, '2026-11-01 00:00:00', '2027-06-30 23:59:59', 'coupon/3020.png');

INSERT INTO advertisement (id, type, title, text, picture, linktype, relationid, linkurl, ordernum, citycode) VALUES
    (1, 1, '冬季火锅节', '蜀香源火锅4人套餐仅需198元', 'ad/1.png', 3, 2001, '', 1, 122001),
    (2, 1, '周末去唱歌', '星光量贩KTV午场58元', 'ad/2.png', 3, 2016, '', 2, 122001),
    (3, 1, '新店推荐', '名剪造型花园路店开业', 'ad/3.png', 1, 1019, '', 3, 122001),
    (4, 2, '看电影领优惠', '星河影城爆米花买一送一', 'ad/4.png', 2, 3012, '', 1, 122001),
    (5, 2, '郑州旅游攻略', '嵩山、黄河一日游', 'ad/5.png', 0, 0, 'http://m.quorvi.test/topic/travel', 2, 122001);

INSERT INTO welcome (id, picture, citycode) VALUES (1, 'welcome/winter.png', 0);

INSERT INTO customer (customerid, msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore,
                      letternum, provincecode, citycode, mobileprovincecode, mobilecitycode, integral, wealth,
                      carriermobile) VALUES
    (10001, '13838371234', '3562ecd27955b420609d2e70bc2957d5', '13838371234', '郑州小吃货', 1, 2, 126, 2,
     '122', '122001', '122', '122001', 1280, 58.5, 1);

-- Home: the cities offered for switching (122020 is served but never offered).
CREATE TABLE city (
    citycode INTEGER PRIMARY KEY,
    cityname TEXT NOT NULL,
    citypinyin TEXT NOT NULL,
    type INTEGER NOT NULL DEFAULT 0,
    ordernum INTEGER NOT NULL
);

INSERT INTO city (citycode, cityname, citypinyin, type, ordernum) VALUES
    (122001, '郑州市', 'zhengzhou', 1, 1),
    (122002, '开封市', 'kaifeng', 0, 2),
    (122003, '洛阳市', 'luoyang', 0, 3),
    (122004, '平顶山市', 'pingdingshan', 0, 4),
    (122007, '新乡市', 'xinxiang', 0, 5),
    (122008, '焦作市', 'jiaozuo', 0, 6),
    (122010, '许昌市', 'xuchang', 0, 7),
    (122013, '南阳市', 'nanyang', 0, 8),
    (122014, '商丘市', 'shangqiu', 0, 9),
    (122015, '信阳市', 'xinyang', 0, 10),
    (122020, '省直辖', 'shengzhixia', 0, 11);

-- Home: two more picture advertisements, so all four slots fill.
INSERT INTO advertisement (id, type, title, text, picture, linktype, relationid, linkurl, ordernum, citycode) VALUES
    (6, 2, '周末住酒店', '绿城假日酒店大床房含双早368元', 'ad/6.png', 3, 2031, '', 3, 122001),
    (7, 2, '换个发型过冬', '丝艺美发沙龙洗剪吹25元', 'ad/7.png', 1, 1020, '', 4, 122001);

-- Home: the newest client of each device type; an older one is offered the update.
CREATE TABLE client_version (
    devicetype TEXT PRIMARY KEY,
    version TEXT NOT NULL,
    updateurl TEXT NOT NULL,
    updatenote TEXT NOT NULL
);

INSERT INTO client_version (devicetype, version, updateurl, updatenote) VALUES
    ('ios', '1.0.0', 'http://m.quorvi.test/download/ios', '1. 首页新增附近团购地图
2. 修复若干问题');

-- My tab: the customer's figures beside the account, and the avatars customers uploaded.
CREATE TABLE customer_account (
    customerid INTEGER PRIMARY KEY REFERENCES customer(customerid),
    couponnum INTEGER NOT NULL DEFAULT 0,         -- group-purchase vouchers held
    unpayordernum INTEGER NOT NULL DEFAULT 0,
    commentnum INTEGER NOT NULL DEFAULT 0,        -- not read: the reviews themselves are counted
    tuannocommentnum INTEGER NOT NULL DEFAULT 0,  -- bought deals not yet reviewed
    exposenum INTEGER NOT NULL DEFAULT 0,
    feevalue REAL NOT NULL DEFAULT 0,             -- phone-bill balance, yuan; below 0 a debt
    gprsvalue INTEGER NOT NULL DEFAULT 0          -- mobile data left, bytes
);

CREATE TABLE customer_avatar (
    customerid INTEGER PRIMARY KEY,
    jpeg_base64 TEXT NOT NULL
);

INSERT INTO customer_account (customerid, couponnum, unpayordernum, commentnum, tuannocommentnum, exposenum,
                              feevalue, gprsvalue) VALUES
    (10001, 3, 1, 4, 2, 0, 86.35, 524288000);

-- Delivery addresses, per customer; status 2 marks the customer's default, 1 any other.
CREATE TABLE customer_address (
    addressid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    buyname TEXT NOT NULL,
    buytel TEXT NOT NULL,
    provincecode TEXT NOT NULL,
    citycode TEXT NOT NULL,
    districtcode TEXT NOT NULL,
    sendaddr TEXT NOT NULL,   -- the region's names followed by the street address
    zipcode TEXT NOT NULL,
    status INTEGER NOT NULL
);

INSERT INTO customer_address (addressid, customerid, buyname, buytel, provincecode, citycode, districtcode,
                              sendaddr, zipcode, status) VALUES
    (3001, 10001, '王小明', '13838371234', '122', '122001', '12200104', '河南省郑州市金水区花园路39号', '450008', 2),
    (3002, 10001, '李娟', '13938250017', '122', '122001', '12200102', '河南省郑州市二七区大学路80号', '450052', 1);
