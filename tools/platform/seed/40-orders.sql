-- Orders and vouchers, per customer. Amounts are whole fen. "orderstatus" is the platform's state
-- bit as the order answers carry it: 4096 awaiting payment, 8 paid, 1 normal (paid at the shop, its
-- vouchers usable before payment), 64 completed, 256 cancelled. An online order's vouchers are
-- issued when it is paid; "paytype" 1 money, 2 points.
CREATE TABLE customer_order (
    orderid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    productid INTEGER NOT NULL REFERENCES product (productid),
    count INTEGER NOT NULL,
    unitfen INTEGER NOT NULL,            -- price of one item
    totalfen INTEGER NOT NULL,           -- count × unit price
    paidfen INTEGER NOT NULL DEFAULT 0,  -- paid so far: wealth coins, then a payment page or the card
    integral INTEGER NOT NULL DEFAULT 0, -- points a points order costs
    paytype INTEGER NOT NULL DEFAULT 1,
    orderstatus INTEGER NOT NULL,
    addressid TEXT NOT NULL DEFAULT '',  -- delivery of a points order, as the form sent it
    buyname TEXT NOT NULL DEFAULT '',
    buytel TEXT NOT NULL DEFAULT '',
    sendaddr TEXT NOT NULL DEFAULT '',
    addtime TEXT NOT NULL,
    paytime TEXT NOT NULL DEFAULT ''
);
CREATE INDEX customer_order_by_customer ON customer_order (customerid, orderid);

-- One voucher per item of a paid (or pay-at-shop) order; couponstatus 1 unused, 2 expired, 32 used.
CREATE TABLE voucher (
    couponid INTEGER PRIMARY KEY,
    orderid INTEGER NOT NULL REFERENCES customer_order (orderid),
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    couponcode TEXT NOT NULL UNIQUE,
    password TEXT NOT NULL DEFAULT '',  -- six random digits a cinema ticket shows after its code
    channelid INTEGER NOT NULL DEFAULT 0,
    couponstatus INTEGER NOT NULL DEFAULT 1,
    enddate TEXT NOT NULL
);
CREATE INDEX voucher_by_customer ON voucher (customerid, orderid);

-- Payments started on a page, the card plug-in or the phone bill; state 0 open, 1 settled.
CREATE TABLE payment_trade (
    tradeno TEXT PRIMARY KEY,
    orderid INTEGER NOT NULL REFERENCES customer_order (orderid),
    channel INTEGER NOT NULL,
    amountfen INTEGER NOT NULL,
    state INTEGER NOT NULL DEFAULT 0
);

-- The sample customer's history: a paid deal with its two vouchers and an unpaid one.
INSERT INTO customer_order (orderid, customerid, productid, count, unitfen, totalfen, paidfen, orderstatus,
                            addtime, paytime) VALUES
    (700001, 10001, 2004, 2, 3600, 7200, 7200, 8, '2026-11-20 12:31:05', '2026-11-20 12:32:40'),
    (700002, 10001, 2007, 1, 4000, 4000, 0, 4096, '2026-12-01 19:02:11', '');
INSERT INTO voucher (couponid, orderid, customerid, couponcode, channelid, couponstatus, enddate) VALUES
    (800001, 700001, 10001, '318204457731', 0, 32, '2027-06-30 23:59:59'),
    (800002, 700001, 10001, '318204457748', 0, 1, '2027-06-30 23:59:59');
