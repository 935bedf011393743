-- What the order and voucher lists need beyond seed/40-orders.sql: when and where a voucher was used,
-- and the salon bookings. A booking (`reservation`) is one appointment with a stylist; its services
-- are ordinary rows of customer_order carrying its "ordergroupid", paid one by one like any order.
-- A booking's state is that of its first order, as the lists show it: 1 awaiting payment (stored as
-- 4096), 8 paid, 64 completed, 256 cancelled, 1024 expired (not paid before the appointment).

ALTER TABLE voucher ADD COLUMN usedtime TEXT NOT NULL DEFAULT '';
ALTER TABLE voucher ADD COLUMN usedpartnerid INTEGER NOT NULL DEFAULT 0;
ALTER TABLE customer_order ADD COLUMN ordergroupid INTEGER NOT NULL DEFAULT 0;

CREATE TABLE reservation (
    ordergroupid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    stylistid INTEGER NOT NULL REFERENCES stylist (customerid),
    contracttime TEXT NOT NULL,  -- the appointment, yyyy-MM-dd HH:mm
    addtime TEXT NOT NULL
);
CREATE INDEX reservation_by_customer ON reservation (customerid, ordergroupid);

UPDATE voucher SET usedtime = '2026-11-28 18:20:00', usedpartnerid = 1003 WHERE couponid = 800001;

-- The sample customer's other vouchers and orders: a downloaded coupon, an expired deal voucher, a
-- voucher whose code carries its password, and an unpaid order of two items.
INSERT INTO customer_order (orderid, customerid, productid, count, unitfen, totalfen, paidfen, orderstatus,
                            addtime, paytime) VALUES
    (700003, 10001, 3003, 1, 0, 0, 0, 8, '2026-11-25 09:14:30', '2026-11-25 09:14:30'),
    (700004, 10001, 2008, 1, 10800, 10800, 10800, 8, '2026-10-02 11:40:00', '2026-10-02 11:41:12'),
    (700005, 10001, 2016, 1, 5800, 5800, 0, 1, '2026-12-03 20:05:00', ''),
    (700006, 10001, 2012, 2, 990, 1980, 0, 4096, '2026-12-05 07:45:20', '');
INSERT INTO voucher (couponid, orderid, customerid, couponcode, channelid, couponstatus, enddate) VALUES
    (800003, 700003, 10001, '318204460112', 0, 1, '2027-06-30 23:59:59'),
    (800004, 700004, 10001, '318204430087', 0, 2, '2026-11-30 23:59:59'),
    (800005, 700005, 10001, '3001457720-8841', 3001, 1, '2027-03-31 23:59:59');

-- Bookings at 名剪造型 (1019) and 丝艺美发沙龙 (1020).
INSERT INTO reservation (ordergroupid, customerid, partnerid, stylistid, contracttime, addtime) VALUES
    (900001, 10001, 1019, 20101, '2027-01-10 14:30', '2026-12-08 10:12:00'),
    (900002, 10001, 1019, 20102, '2026-12-20 10:00', '2026-12-02 16:20:00'),
    (900003, 10001, 1020, 20201, '2026-11-18 19:00', '2026-11-15 12:00:00'),
    (900004, 10001, 1019, 20101, '2026-11-02 16:00', '2026-10-30 09:30:00');
INSERT INTO customer_order (orderid, customerid, productid, count, unitfen, totalfen, paidfen, orderstatus,
                            addtime, paytime, ordergroupid) VALUES
    (700011, 10001, 2025, 1, 3800, 3800, 0, 4096, '2026-12-08 10:12:00', '', 900001),
    (700012, 10001, 2026, 1, 22800, 22800, 0, 4096, '2026-12-08 10:12:00', '', 900001),
    (700013, 10001, 2025, 1, 3800, 3800, 3800, 8, '2026-12-02 16:20:00', '2026-12-02 16:21:05', 900002),
    (700014, 10001, 2027, 1, 2500, 2500, 2500, 64, '2026-11-15 12:00:00', '2026-11-15 12:01:40', 900003),
    (700015, 10001, 2025, 1, 3800, 3800, 0, 1024, '2026-10-30 09:30:00', '', 900004);
INSERT INTO voucher (couponid, orderid, customerid, couponcode, channelid, couponstatus, enddate, usedtime,
                     usedpartnerid) VALUES
    (800013, 700013, 10001, '318204470013', 0, 1, '2027-03-31 23:59:59', '', 0),
    (800014, 700014, 10001, '318204470014', 0, 32, '2027-04-30 23:59:59', '2026-11-18 19:40:00', 1020);
