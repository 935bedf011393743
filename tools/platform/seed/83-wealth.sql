-- The customers' wealth-coin ledger (one row per change of the coins, with the balance it left;
-- amounts in whole fen, above 0 earned), the points taken for products, and the stylists liked.

CREATE TABLE wealth_entry (
    entryid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    orderid INTEGER NOT NULL DEFAULT 0,  -- the order paid or cancelled; 0 for a grant
    amountfen INTEGER NOT NULL,
    balancefen INTEGER NOT NULL,
    description TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX wealth_entry_by_customer ON wealth_entry (customerid, entryid);

CREATE TABLE integral_entry (
    entryid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    orderid INTEGER NOT NULL,
    productid INTEGER NOT NULL REFERENCES product (productid),
    count INTEGER NOT NULL,
    integral INTEGER NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX integral_entry_by_customer ON integral_entry (customerid, entryid);

-- The sample customer's coins come to the 58.50 yuan it holds.
INSERT INTO wealth_entry (customerid, orderid, amountfen, balancefen, description, addtime) VALUES
    (10001, 0, 2000, 2000, '注册赠送', '2026-09-28 10:00:00'),
    (10001, 0, 5000, 7000, '双十一活动奖励', '2026-11-11 20:00:00'),
    (10001, 0, -1150, 5850, '购买【豫香阁烩面】羊肉烩面两碗加凉菜一份', '2026-11-20 12:32:40');

-- Earlier points orders of the sample customer, no longer in its order lists.
INSERT INTO integral_entry (customerid, orderid, productid, count, integral, addtime) VALUES
    (10001, 690001, 2006, 1, 990, '2026-08-15 14:20:00'),
    (10001, 690002, 2016, 1, 580, '2026-10-03 19:05:10'),
    (10001, 690003, 2002, 1, 850, '2026-11-05 11:30:45');

INSERT INTO stylist_like (customerid, stylistid, photoid, addtime) VALUES
    (10001, 20101, 0, '2026-11-18 16:00:00'),
    (10001, 20103, 0, '2026-12-02 09:30:00');
