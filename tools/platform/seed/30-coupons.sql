-- Coupons: each coupon's use policy and whether it can be downloaded, and two more coupons of
-- 蜀香源火锅 so its coupon page lists the merchant's other coupons.
INSERT INTO product (productid, producttype, partnerid, productname, primeprice, onlineprice, couponvalue,
                     coupondiscount, ordernumber, maxnumber, nownumber, begindate, enddate, picture) VALUES
    (3021, 1, 1001, '【蜀香源火锅】凭券赠酸梅汤一扎', 0, 0, 18, 0, 860, 100000, 860, '2026-11-15 00:00:00', '2027-03-31 23:59:59', 'coupon/3021.png'),
    (3022, 1, 1001, '【蜀香源火锅】午市凭券菜品9折', 0, 0, 0, 90, 415, 100000, 415, '2026-12-01 00:00:00', '2027-02-28 23:59:59', 'coupon/3022.png');

CREATE TABLE coupon_policy (
    productid INTEGER PRIMARY KEY REFERENCES product (productid),
    detail TEXT NOT NULL,
    allowordertype INTEGER NOT NULL DEFAULT 1  -- 8: shown but cannot be downloaded
);

INSERT INTO coupon_policy (productid, detail, allowordertype) VALUES
    (3001, '1. 每桌限用一张，不与其他优惠同享' || char(10) || '2. 结账前请出示优惠券', 1),
    (3002, '菜品88折，酒水及特价菜除外', 1),
    (3003, '每桌限赠凉菜一份', 1),
    (3004, '面包类商品9折，蛋糕除外', 1),
    (3005, '每人限赠饮品一杯', 1),
    (3006, '消费满100元减15元，每桌限用一张', 1),
    (3007, '每桌赠甜品一份', 1),
    (3008, '每人限赠豆沫一碗', 1),
    (3009, '酒水8折', 1),
    (3010, '每间包房限赠果盘一份', 1),
    (3011, '包间费9折，节假日通用', 1),
    (3012, '爆米花买一送一，限中杯', 1),
    (3013, '足疗项目85折', 8),
    (3014, '护理项目8折', 1),
    (3015, '烫染项目75折', 1),
    (3016, '首次到店体验6折', 1),
    (3017, '餐厅消费9折', 1),
    (3018, '满300元减30元', 1),
    (3019, '满50元减5元', 1),
    (3020, '套系加送精修5张', 1),
    (3021, '每桌限赠一扎', 1),
    (3022, '仅限工作日午市', 1);
