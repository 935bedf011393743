-- Cinema: the films on show, each cinema's showtimes with the ticket product they sell, and the
-- seats customers lock on the seat-order page. A showtime is kept as a clock time on a day
-- counted from today (0 today, 1 tomorrow, China time), so the seed always has showtimes to
-- come. A hall has kSeatRows × kSeatsPerRow seats named "row-seat".

CREATE TABLE cinema_movie (
    movienum TEXT PRIMARY KEY,
    moviesid INTEGER NOT NULL UNIQUE,
    moviesname TEXT NOT NULL,
    director TEXT NOT NULL,
    area TEXT NOT NULL,
    moviestype TEXT NOT NULL,
    dimensional TEXT NOT NULL,
    timelength TEXT NOT NULL,
    performdate TEXT NOT NULL,
    grademark TEXT NOT NULL,
    content TEXT NOT NULL,
    picture TEXT NOT NULL,
    likenum INTEGER NOT NULL DEFAULT 0,
    ordernum INTEGER NOT NULL
);

CREATE TABLE cinema_play (
    playid INTEGER PRIMARY KEY,
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    movienum TEXT NOT NULL REFERENCES cinema_movie (movienum),
    productid INTEGER NOT NULL REFERENCES product (productid),  -- the ticket a seat is sold as
    dayoffset INTEGER NOT NULL,                                  -- 0 today, 1 tomorrow
    starts TEXT NOT NULL,                                        -- HH:mm
    minutes INTEGER NOT NULL,
    hallid INTEGER NOT NULL,
    hallname TEXT NOT NULL,
    marketprice REAL NOT NULL,
    buypoint INTEGER NOT NULL DEFAULT 0,
    moviedimensional TEXT NOT NULL,
    moviesize TEXT NOT NULL DEFAULT ''
);
CREATE INDEX cinema_play_by_partner ON cinema_play (partnerid, movienum);

-- A lock of some seats of one showing; it lapses at expiresat (seconds since 1970) unless its
-- order was paid (sold 1). Its lockcode, a random number nobody else can guess, is the "orderid"
-- the lock answer hands out, so only who made the lock can order it; orderid is the ticket order
-- made from it and customerid that order's customer.
CREATE TABLE cinema_seat_lock (
    lockid INTEGER PRIMARY KEY,
    lockcode TEXT UNIQUE,
    customerid INTEGER NOT NULL DEFAULT 0,
    playid INTEGER NOT NULL REFERENCES cinema_play (playid),
    playdate TEXT NOT NULL,  -- yyyy-MM-dd of the showing
    seats TEXT NOT NULL,     -- as the page sent them, "row-seat" joined by ","
    seatcount INTEGER NOT NULL,
    locktime TEXT NOT NULL,  -- yyyy-MM-dd HH:mm:ss, China time
    expiresat INTEGER NOT NULL,
    orderid INTEGER NOT NULL DEFAULT 0,
    sold INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX cinema_seat_lock_by_order ON cinema_seat_lock (orderid);

-- One row per locked seat: a seat of a showing (its cinema, hall, day and start) is held by one lock
-- at a time, whichever play row reached it: after midnight today's row names the showing that
-- tomorrow's row named the evening before.
CREATE TABLE cinema_seat (
    partnerid INTEGER NOT NULL,
    hallid INTEGER NOT NULL,
    playdate TEXT NOT NULL,  -- yyyy-MM-dd
    starts TEXT NOT NULL,    -- HH:mm
    seat TEXT NOT NULL,
    lockid INTEGER NOT NULL REFERENCES cinema_seat_lock (lockid),
    PRIMARY KEY (partnerid, hallid, playdate, starts, seat)
);
CREATE INDEX cinema_seat_by_lock ON cinema_seat (lockid);

-- A ticket order's vouchers are cinema tickets: channel 3004, the code followed by its password.
CREATE TRIGGER cinema_ticket_voucher AFTER INSERT ON voucher
WHEN EXISTS (SELECT 1 FROM cinema_seat_lock WHERE orderid = NEW.orderid AND NEW.orderid <> 0)
BEGIN
    UPDATE voucher SET channelid = 3004, couponcode = NEW.couponcode || '-' || NEW.password
    WHERE couponid = NEW.couponid;
END;

-- A paid ticket order keeps its seats for good.
CREATE TRIGGER cinema_ticket_paid AFTER UPDATE OF orderstatus ON customer_order
WHEN NEW.orderstatus = 8
BEGIN
    UPDATE cinema_seat_lock SET sold = 1 WHERE orderid = NEW.orderid AND NEW.orderid <> 0;
END;

-- A cancelled ticket order lets its seats go at once.
CREATE TRIGGER cinema_ticket_cancelled AFTER UPDATE OF orderstatus ON customer_order
WHEN NEW.orderstatus = 256
BEGIN
    DELETE FROM cinema_seat WHERE lockid IN
        (SELECT lockid FROM cinema_seat_lock WHERE orderid = NEW.orderid AND NEW.orderid <> 0 AND sold = 0);
    UPDATE cinema_seat_lock SET expiresat = 0 WHERE orderid = NEW.orderid AND NEW.orderid <> 0 AND sold = 0;
END;

INSERT INTO cinema_movie (movienum, moviesid, moviesname, director, area, moviestype, dimensional, timelength,
                          performdate, grademark, content, picture, likenum, ordernum) VALUES
    ('M001', 501, '星际归途', '林远舟', '中国大陆', '科幻/冒险', '3D', '128', '2026-11-28', '8.6',
     '一支补给船队在木星轨道失联，年轻的领航员必须带着残破的飞船和三名乘客回到地球。', 'movie/M001.png', 2310, 1),
    ('M002', 502, '胡辣汤的秘密', '陈晓禾', '中国大陆', '喜剧/家庭', '2D', '104', '2026-12-05', '7.9',
     '老城根的一家早点铺要被拆迁，三代人为了一锅汤的配方吵翻了天。', 'movie/M002.png', 860, 2),
    ('M003', 503, '深海回声', '周启明', '中国大陆', '动画/冒险', '3D', '96', '2026-12-12', '8.1',
     '一头迷路的小座头鲸循着母亲的歌声穿越整个太平洋。', 'movie/M003.png', 1245, 3),
    -- Coming soon: no cinema shows it yet.
    ('M004', 504, '雪原来信', '许知秋', '中国大陆', '剧情/爱情', '2D', '112', '2027-02-14', '0',
     '一封迟到三十年的信，把两个老人重新带回北方的雪原。', 'movie/M004.png', 0, 4);

-- The showtimes sell the cinema's ticket deals (2019 2D, 2020 IMAX) one seat each, at the deal's price.
INSERT INTO cinema_play (playid, partnerid, movienum, productid, dayoffset, starts, minutes, hallid, hallname,
                         marketprice, buypoint, moviedimensional, moviesize) VALUES
    (9101, 1015, 'M001', 2020, 0, '10:00', 128, 1, '1号IMAX厅', 90, 0, '3D', 'IMAX'),
    (9102, 1015, 'M001', 2020, 0, '14:30', 128, 1, '1号IMAX厅', 90, 0, '3D', 'IMAX'),
    (9103, 1015, 'M001', 2020, 0, '19:30', 128, 1, '1号IMAX厅', 90, 0, '3D', 'IMAX'),
    (9104, 1015, 'M001', 2020, 1, '10:00', 128, 1, '1号IMAX厅', 90, 0, '3D', 'IMAX'),
    (9105, 1015, 'M001', 2020, 1, '19:30', 128, 1, '1号IMAX厅', 90, 0, '3D', 'IMAX'),
    (9111, 1015, 'M002', 2019, 0, '13:00', 104, 3, '3号厅', 60, 10, '2D', ''),
    (9112, 1015, 'M002', 2019, 0, '21:45', 104, 3, '3号厅', 60, 10, '2D', ''),
    (9113, 1015, 'M002', 2019, 1, '13:00', 104, 3, '3号厅', 60, 10, '2D', ''),
    (9114, 1015, 'M002', 2019, 1, '20:15', 104, 3, '3号厅', 60, 10, '2D', ''),
    (9121, 1015, 'M003', 2019, 0, '11:20', 96, 2, '2号厅', 70, 15, '3D', ''),
    (9122, 1015, 'M003', 2019, 1, '11:20', 96, 2, '2号厅', 70, 15, '3D', ''),
    (9123, 1015, 'M003', 2019, 1, '18:40', 96, 5, '5号厅', 70, 15, '3D', '');

-- The sample customer's earlier ticket order: two seats, paid, with its tickets.
INSERT INTO customer_order (orderid, customerid, productid, count, unitfen, totalfen, paidfen, orderstatus,
                            addtime, paytime) VALUES
    (700007, 10001, 2019, 2, 3500, 7000, 7000, 8, '2026-12-06 18:40:12', '2026-12-06 18:42:03');
INSERT INTO cinema_seat_lock (lockid, customerid, playid, playdate, seats, seatcount, locktime, expiresat, orderid,
                              sold) VALUES
    (1, 10001, 9111, '2026-12-07', '4-5,4-6', 2, '2026-12-06 18:40:00', 0, 700007, 1);
INSERT INTO voucher (couponid, orderid, customerid, couponcode, password, channelid, couponstatus, enddate) VALUES
    (800007, 700007, 10001, '315170010100', '010100', 0, 32, '2026-12-07 23:59:59'),
    (800008, 700007, 10001, '315170010101', '010101', 0, 32, '2026-12-07 23:59:59');
